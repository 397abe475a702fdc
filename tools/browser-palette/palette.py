"""The palette's colours three ways: as Chromium paints them, as huemill-color writes them and clipped.

  palette.py extract THEME.CSS                        name and oklch() text of each colour, tab-separated
  palette.py page PALETTE.TSV PAGE.HTML               a page of swatches, one row a colour family
  palette.py compare PALETTE.TSV SHOT.RGB HUEMILL.TSV [WINDOW.TSV]
                                                      the table of differences, per channel

SHOT.RGB is Chromium's screenshot as raw 8-bit RGB (ImageMagick: convert shot.png -depth 8 rgb:shot.rgb);
HUEMILL.TSV holds name, the #RRGGBB huemill-color wrote and its deltaEOK (empty when it mapped nothing);
WINDOW.TSV what window.py wrote: name, the #RRGGBB read from the window's preview, the hex box, the group's
description and the milliseconds the paste took to show.
"""
import math
import re
import sys

SWATCH = 16
# Colours far outside sRGB that compare.sh adds after the palette's, where mapping and clipping part.
VIVID = "vivid-"
COLUMNS = 12


def extract(theme):
    pattern = re.compile(r"--color-([a-z]+-[0-9]+):\s*(oklch\([^)]*\))")
    for line in open(theme, encoding="utf-8"):
        match = pattern.search(line)
        if match:
            print("%s\t%s" % match.groups())


def read_palette(path):
    rows = [line.rstrip("\n").split("\t") for line in open(path, encoding="utf-8") if line.strip()]
    return [(name, text) for name, text in rows]


def page(palette, out):
    families = []
    for name, text in read_palette(palette):
        family = name.rsplit("-", 1)[0]
        if not families or families[-1][0] != family:
            families.append((family, []))
        families[-1][1].append(text)
    cells = []
    for row, (_, texts) in enumerate(families):
        for column, text in enumerate(texts):
            cells.append(
                '<div style="left:%dpx;top:%dpx;background:%s"></div>' % (column * SWATCH, row * SWATCH, text))
    with open(out, "w", encoding="utf-8") as html:
        html.write(
            "<!DOCTYPE html><html><head><style>html,body{margin:0;background:#000}"
            "div{position:absolute;width:%dpx;height:%dpx}</style></head><body>%s</body></html>\n"
            % (SWATCH, SWATCH, "".join(cells)))
    print("%dx%d" % (COLUMNS * SWATCH, len(families) * SWATCH))


def oklch_values(text):
    # CSS's none, a missing component, counts as zero when converting.
    parts = [part.replace("none", "0") for part in text[text.index("(") + 1:text.index(")")].split()]
    lightness = float(parts[0].rstrip("%")) / 100 if parts[0].endswith("%") else float(parts[0])
    return lightness, float(parts[1]), float(parts[2])


def clipped(text):
    """The colour with each sRGB channel clamped on its own, as a renderer without gamut mapping does."""
    lightness, chroma, hue = oklch_values(text)
    a = chroma * math.cos(math.radians(hue))
    b = chroma * math.sin(math.radians(hue))
    l_ = (lightness + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m_ = (lightness - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s_ = (lightness - 0.0894841775 * a - 1.2914855480 * b) ** 3
    linear = (
        4.0767416621 * l_ - 3.3077115913 * m_ + 0.2309699292 * s_,
        -1.2684380046 * l_ + 2.6097574011 * m_ - 0.3413193965 * s_,
        -0.0041960863 * l_ - 0.7034186147 * m_ + 1.7076147010 * s_,
    )

    def encoded(value):
        value = min(max(value, 0.0), 1.0)
        value = 12.92 * value if value <= 0.0031308 else 1.055 * value ** (1 / 2.4) - 0.055
        return int(round(value * 255))

    return tuple(encoded(value) for value in linear)


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def browser_pixels(palette, shot):
    names = [name for name, _ in palette]
    width = COLUMNS * SWATCH
    data = open(shot, "rb").read()
    pixels = {}
    family_row = {}
    for name in names:
        family = name.rsplit("-", 1)[0]
        family_row.setdefault(family, len(family_row))
        column = sum(1 for other in pixels if other.rsplit("-", 1)[0] == family)
        x = column * SWATCH + SWATCH // 2
        y = family_row[family] * SWATCH + SWATCH // 2
        offset = (y * width + x) * 3
        pixels[name] = tuple(data[offset:offset + 3])
    return pixels


def differences(label, pairs):
    """One row of the table: per channel, how many lie within one step and the largest difference."""
    within = [0, 0, 0]
    largest = [0, 0, 0]
    same = 0
    for one, other in pairs:
        same += one == other
        for channel in range(3):
            step = abs(one[channel] - other[channel])
            within[channel] += step <= 1
            largest[channel] = max(largest[channel], step)
    cells = ["%d/%d, %d" % (within[c], len(pairs), largest[c]) for c in range(3)]
    return "| %s | %d | %d | %s |" % (label, len(pairs), same, " | ".join(cells))


def compare(palette_path, shot, huemill_path, window_path=None):
    palette = read_palette(palette_path)
    texts = dict(palette)
    browser = browser_pixels(palette, shot)
    huemill = {}
    mapped = set()
    for line in open(huemill_path, encoding="utf-8"):
        name, value, delta = (line.rstrip("\n").split("\t") + [""])[:3]
        huemill[name] = hex_rgb(value)
        if delta:
            mapped.add(name)
    clip = {name: clipped(text) for name, text in palette}
    names = [name for name, _ in palette]
    vivid = [n for n in names if n.startswith(VIVID)]
    tailwind = [n for n in names if n not in vivid]
    print("%d colours of the palette, %d of them outside sRGB (huemill-color mapped them); %d vivid ones\n"
          % (len(tailwind), len(mapped & set(tailwind)), len(vivid)))
    print("| Chromium against | colours | identical | red: within 1, largest | green | blue |")
    print("|---|---|---|---|---|---|")
    for label, reference in (("huemill-color", huemill), ("plain clip", clip)):
        print(differences(label + ", palette", [(browser[n], reference[n]) for n in tailwind]))
        print(differences(label + ", palette in sRGB",
                          [(browser[n], reference[n]) for n in tailwind if n not in mapped]))
        print(differences(label + ", palette outside",
                          [(browser[n], reference[n]) for n in tailwind if n in mapped]))
        if vivid:
            print(differences(label + ", vivid", [(browser[n], reference[n]) for n in vivid]))
    if window_path:
        window = {}
        delays = {True: [], False: []}
        for line in open(window_path, encoding="utf-8"):
            name, value, _, said, delay = line.rstrip("\n").split("\t")[:5]
            window[name] = hex_rgb(value)
            if float(delay) >= 0:
                delays[bool(said)].append(float(delay))
        sample = [n for n in names if n in window]
        print(differences("Huemill's window, palette sample",
                          [(browser[n], window[n]) for n in sample if n not in vivid]))
        print(differences("Huemill's window, vivid", [(browser[n], window[n]) for n in sample if n in vivid]))
        print(differences("window against huemill-color", [(window[n], huemill[n]) for n in sample]))
        for told, label in ((True, "mapped"), (False, "not mapped")):
            if delays[told]:
                print("\nCtrl+V to the preview's new colour, %s: median %.0f ms of %d pastes (read by polling the"
                      " screen)" % (label, sorted(delays[told])[len(delays[told]) // 2], len(delays[told])), end="")
        print()
    worst = sorted(names, key=lambda n: -max(abs(browser[n][c] - huemill[n][c]) for c in range(3)))[:8]
    print("\nFurthest apart (Chromium, huemill-color, plain clip):\n")
    for name in worst:
        print("- %s `%s`: %s, %s, %s" % (
            name, texts[name], "#%02X%02X%02X" % browser[name], "#%02X%02X%02X" % huemill[name],
            "#%02X%02X%02X" % clip[name]))


def main(argv):
    if len(argv) >= 2 and argv[1] == "extract":
        extract(argv[2])
    elif len(argv) >= 4 and argv[1] == "page":
        page(argv[2], argv[3])
    elif len(argv) >= 5 and argv[1] == "compare":
        compare(*argv[2:6])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
