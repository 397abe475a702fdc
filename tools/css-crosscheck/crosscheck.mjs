// Random texts of every CSS colour form, read by huemill-color and by the CSS Color editors' reference
// library: each channel must agree within half an 8-bit step once both have mapped the colour into sRGB.
//   node crosscheck.mjs HUEMILL_COLOR [COUNT_PER_FORM] [SEED]
import Color from "colorjs.io";
import { spawnSync } from "node:child_process";

const [program, countText = "100000", seedText = "29"] = process.argv.slice(2);
const count = Number(countText);
let seed = Number(seedText) >>> 0;
// A small generator of its own, so that a seed names the same texts on every machine.
const random = () => {
    seed = (seed + 0x6d2b79f5) >>> 0;
    let t = seed;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const between = (lo, hi) => lo + (hi - lo) * random();
const num = (v, digits = 4) => String(Number(v.toFixed(digits)));
const hue = () => num(between(-400, 800), 3);

const spaces = ["srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb", "rec2020", "xyz", "xyz-d50",
    "xyz-d65"];
const mixSpaces = [...spaces, "lab", "lch", "oklab", "oklch", "hsl", "hwb"];
// The reference's own names for CSS's spaces.
const idOf = { "display-p3": "p3", "a98-rgb": "a98rgb", "prophoto-rgb": "prophoto", xyz: "xyz-d65" };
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
        return [t, mixed];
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

const texts = [];
const expected = [];
for (const [name, make] of Object.entries(forms)) {
    for (let i = 0; i < count; ++i) {
        const [text, color] = make();
        const mapped = color.to("srgb").toGamut({ space: "srgb", method: "css" });
        texts.push(text);
        expected.push({ name, rgb: mapped.coords.map((v) => v * 255) });
    }
}

const run = spawnSync(program, ["format", "html", "-"], { input: texts.join("\n") + "\n", maxBuffer: 1 << 30 });
if (run.status !== 0 && run.status !== 1) {
    console.error(`${program} ended with status ${run.status}: ${String(run.stderr).slice(0, 2000)}`);
    process.exit(2);
}
const lines = String(run.stdout).split("\n");
let faults = 0;
const faultsOf = {};
for (let i = 0; i < texts.length; ++i) {
    const hex = lines[i] ?? "";
    const ours = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
    const theirs = expected[i].rgb;
    const apart = Math.max(...ours.map((v, c) => Math.abs(v - theirs[c])));
    if (!(apart <= 0.5 + 1e-6)) {
        faultsOf[expected[i].name] = (faultsOf[expected[i].name] ?? 0) + 1;
        if (++faults <= 20)
            console.error(`${texts[i]}: ${hex || "refused"}, the reference ${theirs.map((v) => v.toFixed(3)).join(" ")}`);
    }
}
console.log(`${texts.length} texts in ${Object.keys(forms).length} forms, ${faults} apart by more than half a step`);
for (const [name, n] of Object.entries(faultsOf))
    console.log(`  ${name}: ${n}`);
process.exit(faults === 0 ? 0 : 1);
