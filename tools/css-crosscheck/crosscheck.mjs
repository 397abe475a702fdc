// Random texts of every CSS colour form, read by huemill-color and by the CSS Color editors' reference
// library: each channel must agree within half an 8-bit step once both have mapped the colour into sRGB.
// The forms are shared among worker threads, each drawing its form's texts from a seed of its own.
//   node crosscheck.mjs HUEMILL_COLOR [COUNT_PER_FORM] [SEED] [WORKERS]
import Color from "colorjs.io";
import { spawnSync } from "node:child_process";
import os from "node:os";
import { Worker, isMainThread, parentPort, workerData } from "node:worker_threads";
import { seededRandom } from "../lib/seeded-random.mjs";

const [program, countText = "100000", seedText = "29", workersText] = isMainThread ? process.argv.slice(2)
    : workerData.args;
const count = Number(countText);
// The forms draw from the generator of the form being checked (checkForm sets it).
let random = seededRandom(0);
// Each form's own seed: the same texts whichever worker draws them.
const seedOf = (name) => {
    let h = Number(seedText) >>> 0;
    for (const ch of name)
        h = Math.imul(h ^ ch.charCodeAt(0), 0x01000193) >>> 0;
    return h;
};
const between = (lo, hi) => lo + (hi - lo) * random();
const num = (v, digits = 4) => String(Number(v.toFixed(digits)));
const hue = () => num(between(-400, 800), 3);

const spaces = ["srgb", "srgb-linear", "display-p3", "display-p3-linear", "a98-rgb", "prophoto-rgb", "rec2020",
    "xyz", "xyz-d50", "xyz-d65"];
const mixSpaces = [...spaces, "lab", "lch", "oklab", "oklch", "hsl", "hwb"];
// The reference's own names for CSS's spaces.
const idOf = { "display-p3": "p3", "display-p3-linear": "p3-linear", "a98-rgb": "a98rgb", "prophoto-rgb": "prophoto",
    xyz: "xyz-d65" };
const polar = new Set(["lch", "oklch", "hsl", "hwb"]);
const methods = ["shorter", "longer", "increasing", "decreasing"];

// Each form gives the text and the reference's colour for it.
const forms = {
    hex: () => {
        const h = Math.floor(random() * 0x1000000).toString(16).padStart(6, "0");
        return [`#${h}`, new Color(`#${h}`)];
    },
    rgb: () => {
        const c = [0, 1, 2].map(() => num(between(0, 255), 2));
        return [`rgb(${c.join(" ")})`, new Color(`rgb(${c.join(" ")})`)];
    },
    hsl: () => {
        const t = `hsl(${hue()} ${num(between(0, 100), 2)}% ${num(between(0, 100), 2)}%)`;
        return [t, new Color(t)];
    },
    hwb: () => {
        const t = `hwb(${hue()} ${num(between(0, 70), 2)}% ${num(between(0, 70), 2)}%)`;
        return [t, new Color(t)];
    },
    lab: () => {
        const t = `lab(${num(between(0, 100), 3)} ${num(between(-125, 125), 3)} ${num(between(-125, 125), 3)})`;
        return [t, new Color(t)];
    },
    lch: () => {
        const t = `lch(${num(between(0, 100), 3)} ${num(between(0, 150), 3)} ${hue()})`;
        return [t, new Color(t)];
    },
    oklab: () => {
        const t = `oklab(${num(between(0, 1))} ${num(between(-0.4, 0.4))} ${num(between(-0.4, 0.4))})`;
        return [t, new Color(t)];
    },
    oklch: () => {
        const t = `oklch(${num(between(0, 1))} ${num(between(0, 0.4))} ${hue()})`;
        return [t, new Color(t)];
    },
    ...Object.fromEntries(spaces.map((space) => [`color(${space})`, () => {
        const c = [0, 1, 2].map(() => num(between(-0.2, 1.2)));
        const t = `color(${space} ${c.join(" ")})`;
        return [t, new Color(t)];
    }])),
    ...Object.fromEntries(mixSpaces.map((space) => [`color-mix(in ${space})`, () => {
        // The reference maps each colour into a bounded space before it mixes; CSS maps only the mix, so
        // colours inside that space keep the two readings comparable.
        const [t1, c1] = (spaces.includes(space) && !space.startsWith("xyz")) || space.startsWith("hs") ||
            space === "hwb" ? forms.hex() : forms.oklch();
        const [t2, c2] = forms.hex();
        // Percentages that add up to 100% or more, where the mix stays opaque; some left out.
        let p1 = random() < 0.3 ? null : Math.round(between(0, 100));
        let p2 = random() < 0.3 ? null : Math.round(between(Math.max(0, 100 - (p1 ?? 50)), 100));
        const method = polar.has(space) && random() < 0.8 ? methods[Math.floor(random() * 4)] : null;
        const t = `color-mix(in ${space}${method ? ` ${method} hue` : ""}, ${t1}${p1 === null ? "" : ` ${p1}%`},` +
            ` ${t2}${p2 === null ? "" : ` ${p2}%`})`;
        if (p1 === null && p2 === null) p1 = p2 = 50;
        else if (p1 === null) p1 = 100 - p2;
        else if (p2 === null) p2 = 100 - p1;
        const sum = p1 + p2;
        const mixed = Color.mix(c1, c2, p2 / sum, { space: idOf[space] ?? space, hue: method ?? "shorter", premultiplied: true });
        return [t, mixed, { c1, c2, space, method }];
    }])),
    "oklch(from) with calc()": () => {
        const [t1, c1] = forms.hex();
        const [l, c, h] = c1.to("oklch").coords.map((v) => (Number.isNaN(v) || v === null ? 0 : v));
        // Kept below a lightness of 1, where the reference and CSS's mapping part (see the README).
        const dl = num(between(-0.3, Math.min(0.3, 0.99 - l)));
        const k = num(between(0.5, 1.5), 2);
        const t = `oklch(from ${t1} calc(l + ${dl}) calc(c * ${k}) calc(h - 30))`;
        return [t, new Color("oklch", [Math.min(Math.max(l + Number(dl), 0), 1), c * Number(k), h - 30])];
    },
    "rgb(from) with calc()": () => {
        const [t1, c1] = forms.lab();
        const t = `rgb(from ${t1} calc(r + 20) g calc((b - 10) / 2))`;
        const [r, g, b] = c1.to("srgb").coords.map((v) => v * 255);
        return [t, new Color("srgb", [(r + 20) / 255, g / 255, (b - 10) / 2 / 255])];
    },
};

// Where the two part for a reason both have, each class named and counted, never skipped unseen.
const explanations = {
    powerless: "a near-grey mixed in lch or oklch whose hue the reference takes as powerless and CSS's "
        + "threshold keeps: the reference drops a hue when a and b are each below 1/100,000 of their range "
        + "(0.0025 in lab, 0.000008 in oklab), CSS Color 4 when the chroma is below 0.0015 (lch) or 0.000004 "
        + "(oklch)",
    arc: "a mix in hsl or hwb between two hues that are equal, or opposite, but for rounding: the last bit "
        + "decides whether an increasing, decreasing or longer hue goes a whole turn round, or which way a "
        + "shorter or longer one goes half of it",
};
const hueOf = (c, space) => {
    const h = c.to(space).coords[0];
    return h === null || Number.isNaN(h) ? null : h;
};
const explain = (info) => {
    if (!info)
        return null;
    const { c1, c2, space, method } = info;
    if (space === "lch" || space === "oklch") {
        const [keeps, drops] = space === "lch" ? [0.0015, 0.0025] : [0.000004, 0.000008];
        for (const c of [c1, c2]) {
            const [, a, b] = c.to(space === "lch" ? "lab" : "oklab").coords;
            if (Math.hypot(a, b) >= keeps && Math.abs(a) < drops && Math.abs(b) < drops)
                return "powerless";
        }
    }
    if (space === "hsl" || space === "hwb") {
        const [h1, h2] = [hueOf(c1, space), hueOf(c2, space)];
        const turn = method ?? "shorter";
        if (h1 !== null && h2 !== null) {
            const d = (((h2 - h1) % 360) + 360) % 360;
            if (turn !== "shorter" && (d < 1e-6 || d > 360 - 1e-6))
                return "arc";
            if ((turn === "shorter" || turn === "longer") && Math.abs(d - 180) < 1e-6)
                return "arc";
        }
    }
    return null;
};

// One form: its texts, read by huemill-color and by the reference, and where they part.
const checkForm = (name) => {
    random = seededRandom(seedOf(name));
    const make = forms[name];
    const texts = [];
    const expected = [];
    const infos = [];
    for (let i = 0; i < count; ++i) {
        const [text, color, info] = make();
        const mapped = color.to("srgb").toGamut({ space: "srgb", method: "css" });
        texts.push(text);
        expected.push(mapped.coords.map((v) => v * 255));
        infos.push(info);
    }
    const run = spawnSync(program, ["format", "html", "-"], { input: texts.join("\n") + "\n", maxBuffer: 1 << 30 });
    if (run.error || (run.status !== 0 && run.status !== 1))
        return { name, error: `${program} ended with ${run.error ?? `status ${run.status}`}: ${String(run.stderr).slice(0, 2000)}` };
    const lines = String(run.stdout).split("\n");
    const faults = [];
    const explained = {};
    for (let i = 0; i < texts.length; ++i) {
        const hex = lines[i] ?? "";
        const ours = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
        const theirs = expected[i];
        const apart = Math.max(...ours.map((v, c) => Math.abs(v - theirs[c])));
        if (apart <= 0.5 + 1e-6)
            continue;
        const line = `${texts[i]}: ${hex || "refused"}, the reference ${theirs.map((v) => v.toFixed(3)).join(" ")}`;
        const why = explain(infos[i]);
        if (why)
            (explained[why] ??= []).push(line);
        else
            faults.push(line);
    }
    return { name, texts: texts.length, faults, explained };
};

if (!isMainThread) {
    parentPort.on("message", (name) => parentPort.postMessage(checkForm(name)));
} else {
    const names = Object.keys(forms);
    const workers = Math.max(1, Math.min(names.length, Number(workersText ?? os.availableParallelism())));
    const queue = [...names];
    const results = [];
    await Promise.all(Array.from({ length: workers }, () => new Promise((resolve, reject) => {
        const worker = new Worker(new URL(import.meta.url), { workerData: { args: process.argv.slice(2) } });
        const next = () => {
            if (queue.length === 0) {
                worker.terminate().then(resolve);
                return;
            }
            worker.postMessage(queue.shift());
        };
        worker.on("message", (result) => {
            results.push(result);
            next();
        });
        worker.on("error", reject);
        next();
    })));
    results.sort((a, b) => names.indexOf(a.name) - names.indexOf(b.name));
    const broken = results.filter((r) => r.error);
    for (const r of broken)
        console.error(r.error);
    if (broken.length > 0)
        process.exit(2);
    const total = results.reduce((n, r) => n + r.texts, 0);
    const faults = results.flatMap((r) => r.faults);
    const explainedOf = {};
    for (const r of results) {
        for (const [why, lines] of Object.entries(r.explained))
            (explainedOf[why] ??= []).push(...lines);
    }
    const explainedCount = Object.values(explainedOf).reduce((n, lines) => n + lines.length, 0);
    console.log(`${total} texts in ${names.length} forms on ${workers} workers: ${faults.length} apart by more `
        + `than half a step unexplained, ${explainedCount} explained`);
    for (const [why, lines] of Object.entries(explainedOf)) {
        console.log(`  ${lines.length} explained, ${explanations[why]}:`);
        for (const line of lines.slice(0, 10))
            console.log(`    ${line}`);
    }
    for (const r of results.filter((r) => r.faults.length > 0)) {
        console.log(`  ${r.name}: ${r.faults.length} unexplained`);
        for (const line of r.faults.slice(0, 10))
            console.error(`    ${line}`);
    }
    process.exit(faults.length === 0 ? 0 : 1);
}
