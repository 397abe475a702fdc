#!/usr/bin/env bash
# Starts the built program as a newcomer does (no settings file, so the splash first), presses Browser Safe
# through AT-SPI as a screen reader or voice control does, and undoes and redoes it with the keys: a change
# made through the accessibility interface right after start is a step like any other.
#   tests/check_undo_as_started.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/support/desktop_session.sh"
[ -x "$1/huemill" ] || { echo "FAIL: no program at $1/huemill" >&2; exit 1; }
# No settings file at all: the default start, with the splash.
desktop_session_program "$1/huemill"
desktop_session /usr/bin/python3 "$here/check_undo_as_started.py"
