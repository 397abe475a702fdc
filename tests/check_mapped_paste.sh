#!/usr/bin/env bash
# Pastes a colour from outside sRGB into a group of the running program as a user does (the clipboard filled by
# another program, Ctrl+V in the group's hex box) and reads over AT-SPI what a screen reader is told: the
# group's description says it was mapped, its hint shows under the pointer, and a slider's move takes both away.
#   tests/check_mapped_paste.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ -x "$1/huemill" ] || { echo "FAIL: no program at $1/huemill" >&2; exit 1; }
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
cp "$1/huemill" "$place/huemill"
# Straight to the main window: the splash is no part of this.
printf 'Splash: false\r\n' >"$place/huemill.ini"

"$here/tests/with_xvfb.sh" dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    program=
    trap '"'"'kill $program $launcher 2>/dev/null || true'"'"' EXIT
    sleep 1
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1/huemill" 2>/dev/null &
    program=$!
    /usr/bin/python3 "$2/tests/check_mapped_paste.py"
' check "$place" "$here"
