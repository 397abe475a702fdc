# shellcheck shell=bash
# Sourced by the scripts that drive the built program as assistive technology does, from tests/ and tools/:
# the program on an X server of its own, with a session bus and an accessibility bus of its own, so that
# nothing of the desktop the script is run from (its screen, its buses, a screen reader on them) takes part.
#
#   desktop_session_program PROGRAM [--no-splash]
#       Copies PROGRAM into a temporary folder, removed when the script exits (the EXIT trap is this one's),
#       and names the copy in $desktop_program. The program reads its settings file beside its executable:
#       the copy starts from no settings at all, or with --no-splash from one that skips the splash.
#   desktop_session [-s "SERVER ARGUMENTS"] COMMAND [ARGS...]
#       Runs COMMAND while $desktop_program runs in the session with accessibility on, and ends the program
#       and the accessibility bus after it; COMMAND's status is the function's. -s goes to with_xvfb.sh.

desktop_session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
desktop_program=

desktop_session_program() {
    desktop_session_place=$(mktemp -d)
    trap 'rm -rf "$desktop_session_place"' EXIT
    desktop_program=$desktop_session_place/huemill
    cp "$1" "$desktop_program"
    if [ "${2-}" = --no-splash ]; then
        printf 'Splash: false\r\n' >"$desktop_session_place/huemill.ini"
    fi
}

# Runs on the session's own bus, as dbus-run-session's child: a bash -c of its own, so that its trap ends
# what it started however COMMAND ends.
desktop_session_inside() {
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    started=
    trap 'kill $started $launcher 2>/dev/null || true' EXIT
    # The program asks for the accessibility bus once, as it starts; the launcher needs a moment to answer.
    sleep 1
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" 2>/dev/null &
    started=$!
    shift
    "$@"
}

desktop_session() {
    local server=()
    if [ "${1-}" = -s ]; then
        server=(-s "$2")
        shift 2
    fi
    [ -n "$desktop_program" ] || { echo "desktop_session: no desktop_session_program before it" >&2; return 2; }
    "$desktop_session_here/../with_xvfb.sh" "${server[@]}" dbus-run-session -- \
        bash -c "$(declare -f desktop_session_inside); desktop_session_inside \"\$@\"" desktop-session \
        "$desktop_program" "$@"
}
