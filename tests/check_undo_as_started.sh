#!/usr/bin/env bash
# Starts the built program as a newcomer does (no settings file, so the splash first), presses Browser Safe
# through AT-SPI as a screen reader or voice control does, and undoes and redoes it with the keys: a change
# made through the accessibility interface right after start is a step like any other.
#   tests/check_undo_as_started.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ -x "$1/huemill" ] || { echo "FAIL: no program at $1/huemill" >&2; exit 1; }
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
# A copy beside no settings file at all: the default start, with the splash.
cp "$1/huemill" "$place/huemill"

"$here/tests/with_xvfb.sh" dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    program=
    trap '"'"'kill $program $launcher 2>/dev/null || true'"'"' EXIT
    sleep 1
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1/huemill" 2>/dev/null &
    program=$!
    /usr/bin/python3 "$2/tests/check_undo_as_started.py"
' check "$place" "$here"
