#!/usr/bin/env bash
# Lists what a screen reader sees of Huemill: starts the built program on a virtual X screen with its own
# session bus and accessibility bus, and prints the accessible tree through AT-SPI, one object a line:
# role, name, description and, for sliders and text boxes, the value or the text.
#   tools/screen_reader_view.sh [build-dir]     (needs xvfb, dbus, at-spi2-core, python3-pyatspi)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/tests/support/desktop_session.sh"
build=${1:-$here/build}
[ -x "$build/huemill" ] || { echo "$0: build Huemill first ($build/huemill)" >&2; exit 2; }

# The splash skipped, so the tree is the main window's.
desktop_session_program "$build/huemill" --no-splash
desktop_session bash -c '
    set -euo pipefail
    # Each page in turn, reached by the menu keys: HTML Tags, Help > Contents, Help > About.
    /usr/bin/python3 "$1/tools/screen_reader_view.py" "R G B"
    for keys in "alt+t" "alt+h c" "alt+h a"; do
        xdotool search --sync --onlyvisible --name "^Huemill\$" windowfocus --sync >/dev/null
        for key in $keys; do xdotool key "$key"; sleep 0.3; done
        /usr/bin/python3 "$1/tools/screen_reader_view.py" "$keys"
    done
' view "$here"
