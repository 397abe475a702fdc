// Random pairs of 8-bit colours, judged by huemill-color contrast --apca and by APCA's own reference
// library: each Lc must agree within 0.1, and each Bronze verdict with the reference's unrounded Lc.
//   node crosscheck.mjs HUEMILL_COLOR [PAIRS] [SEED]
import { APCAcontrast, sRGBtoY } from "apca-w3";
import { spawnSync } from "node:child_process";
import { seededRandom } from "../lib/seeded-random.mjs";

const [program, countText = "100000", seedText = "7"] = process.argv.slice(2);
const count = Number(countText);
const random = seededRandom(Number(seedText));
const hex = (rgb) => "#" + rgb.map((c) => c.toString(16).padStart(2, "0")).join("").toUpperCase();
const channel = () => Math.floor(random() * 256);
// Most colours anywhere in the cube; some near black, where APCA's soft clamp works, and some greys.
const colour = () => {
    const kind = random();
    if (kind < 0.15)
        return [0, 1, 2].map(() => Math.floor(random() * 40));
    if (kind < 0.25) {
        const g = channel();
        return [g, g, g];
    }
    return [channel(), channel(), channel()];
};
const levels = { bodyText: 75, contentText: 60, largeText: 45 };

// The command takes one colour and reads the other from each line of its input: a background a run.
const perBackground = 250;
let checked = 0;
let worst = 0;
let failures = 0;
const report = (text) => {
    if (failures++ < 20)
        console.error(text);
};
while (checked < count) {
    const background = colour();
    const texts = [];
    for (let i = 0; i < Math.min(perBackground, count - checked); ++i)
        texts.push(colour());
    const run = spawnSync(program, ["--json", "contrast", "--apca", "-", hex(background)],
        { input: texts.map(hex).join("\n") + "\n", maxBuffer: 1 << 28 });
    if (run.status !== 0) {
        console.error(`huemill-color ended with status ${run.status}: ${run.stderr}`);
        process.exit(1);
    }
    const lines = run.stdout.toString().trim().split("\n");
    if (lines.length !== texts.length) {
        console.error(`${lines.length} lines for ${texts.length} pairs on ${hex(background)}`);
        process.exit(1);
    }
    lines.forEach((line, i) => {
        const got = JSON.parse(line);
        const expected = APCAcontrast(sRGBtoY(texts[i]), sRGBtoY(background));
        const pair = `${hex(texts[i])} on ${hex(background)}`;
        if (got.foreground !== hex(texts[i]) || got.background !== hex(background))
            report(`${pair}: the line names ${got.foreground} on ${got.background}`);
        const difference = Math.abs(got.lc - expected);
        worst = Math.max(worst, difference);
        if (!(difference <= 0.1))
            report(`${pair}: Lc ${got.lc}, the reference ${expected}`);
        for (const [key, level] of Object.entries(levels)) {
            // A reference within a hair of a level may fall either side of it by the order of operations.
            if (Math.abs(Math.abs(expected) - level) > 1e-9 && got[key] !== Math.abs(expected) >= level)
                report(`${pair}: ${key} ${got[key]} at the reference's Lc ${expected}`);
        }
    });
    checked += texts.length;
}
console.log(`${checked} pairs; the largest difference in Lc ${worst.toFixed(4)}; ${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
