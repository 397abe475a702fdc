#!/usr/bin/env bash
# Reads the program through the AT-SPI bridge, as a screen reader does, on every page: every control a user
# reaches has a name, sliders and text boxes give their values, and the preview lines speak their words.
#   tests/check_screen_reader.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
view=$(mktemp)
trap 'rm -f "$view"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- what the screen reader was given:" >&2
    cat "$view" >&2
    exit 1
}

"$here/tools/screen_reader_view.sh" "$1" >"$view" 2>/dev/null || fail "the listing did not run"
for page in "R G B" "alt+t" "alt+h c" "alt+h a"; do
    grep -qx "==== $page" "$view" || fail "no listing of the page after '$page'"
done
unnamed=$(grep -E "^ *(push button|check box|radio button|slider|combo box|text|tree|table cell|menu item) ''" \
    "$view" || true)
[ -z "$unnamed" ] || fail "controls without a name: $unnamed"
for expected in \
    "label 'Velloran' (Upper text line, text colour #" \
    "label 'Labs' (Lower text line, text colour #" \
    "slider 'Red' value " \
    "text 'Hex value' text '#" \
    "push button 'Randomize'" \
    "radio button 'Background'" \
    "text 'Body tag' text '<body bgcolor=" \
    "tree 'Help topics'" \
    "label 'Version 1.0.1'"; do
    grep -qF "$expected" "$view" || fail "nothing reads as: $expected"
done
echo "the screen reader's view passed"
