#!/usr/bin/env bash
# Compares the colours of a framework's OKLCH palette (Tailwind CSS's, pinned by package-lock.json) and a row
# of vivid colours far outside sRGB as headless Chromium paints them, as huemill-color writes them, clipped
# channel by channel, and as the window's preview shows them when pasted into a group.
#   tools/browser-palette/compare.sh [BUILD_DIR] [WORK_DIR] [--no-window]
# Needs chromium, nodejs, npm, imagemagick and, for the window, xvfb, xdotool, xclip, dbus, at-spi2-core and
# python3-pyatspi. Prints the table of differences; the pictures and tables stay in WORK_DIR.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
work=${2:-$build/browser-palette}
window=yes
[ "${3:-}" != --no-window ] || window=no
program=$build/cli/huemill-color
[ -x "$program" ] || { echo "$0: no huemill-color in $build/cli" >&2; exit 2; }
for tool in chromium npm node convert; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/packages-tools.txt)" >&2; exit 2; }
done
mkdir -p "$work"
work=$(cd "$work" && pwd)
cp "$here/package.json" "$here/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

python3 "$here/palette.py" extract "$work/node_modules/tailwindcss/theme.css" >"$work/palette.tsv"
# Far enough outside that CSS's mapping and a clip part by many steps.
for hue in 0 30 60 90 120 150 180 210 240 270 300 330; do
    printf 'vivid-%s\toklch(70%% 0.35 %s)\n' "$hue" "$hue"
done >>"$work/palette.tsv"

size=$(python3 "$here/palette.py" page "$work/palette.tsv" "$work/page.html")
# sRGB output at one pixel a CSS pixel, so that each swatch's pixels are the colour as Chromium converts it.
no_sandbox=()
[ "$(id -u)" -ne 0 ] || no_sandbox=(--no-sandbox)
chromium --headless --disable-gpu "${no_sandbox[@]}" --force-color-profile=srgb --force-device-scale-factor=1 \
    --hide-scrollbars --window-size="${size/x/,}" --screenshot="$work/chromium.png" "file://$work/page.html" \
    >"$work/chromium.log" 2>&1
convert "$work/chromium.png" -depth 8 "rgb:$work/chromium.rgb"

cut -f2 "$work/palette.tsv" | tr '\n' '\0' | xargs -0 "$program" --json format html 2>/dev/null |
    python3 -c '
import json, sys
names = [line.split("\t")[0] for line in open(sys.argv[1], encoding="utf-8")]
rows = [json.loads(line) for line in sys.stdin]
assert len(rows) == len(names), "huemill-color wrote %d colours of %d" % (len(rows), len(names))
for name, row in zip(names, rows):
    print("%s\t%s\t%s" % (name, row["html"], row.get("mappedDeltaEOK", "")))
' "$work/palette.tsv" >"$work/huemill.tsv"

window_table=()
if [ "$window" = yes ]; then
    # A sample pasted by hand's way: every shade of red and blue, every 500 and the vivid row.
    grep -E '^(red|blue)-|^[a-z]+-500	|^vivid-' "$work/palette.tsv" | sort -u -k1,1 >"$work/sample.tsv"
    source "$source_dir/tests/support/desktop_session.sh"
    desktop_session_program "$build/huemill" --no-splash
    desktop_session -s "-screen 0 1024x768x24" \
        /usr/bin/python3 "$here/window.py" "$work/sample.tsv" "$work/window.tsv" "$work/hint.png"
    window_table=("$work/window.tsv")
fi

python3 "$here/palette.py" compare "$work/palette.tsv" "$work/chromium.rgb" "$work/huemill.tsv" \
    "${window_table[@]}"
