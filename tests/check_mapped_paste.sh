#!/usr/bin/env bash
# Pastes a colour from outside sRGB into a group of the running program as a user does (the clipboard filled by
# another program, Ctrl+V in the group's hex box) and reads over AT-SPI what a screen reader is told: the
# group's description says it was mapped, its hint shows under the pointer, and a slider's move takes both away.
#   tests/check_mapped_paste.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/support/desktop_session.sh"
[ -x "$1/huemill" ] || { echo "FAIL: no program at $1/huemill" >&2; exit 1; }
# Straight to the main window: the splash is no part of this.
desktop_session_program "$1/huemill" --no-splash
desktop_session /usr/bin/python3 "$here/check_mapped_paste.py"
