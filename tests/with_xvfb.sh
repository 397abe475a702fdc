#!/usr/bin/env bash
# Runs a command as a client of its own X server, then stops the server and waits for it to end.
#   tests/with_xvfb.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGS...]      (default: -screen 0 1024x768x24)
# An X server resets itself when its last client goes, and while it does it drops every new connection: a
# program started just after another one ended then found no display (Qt aborts then). This server never
# resets. It also takes a free display number itself and says which once it accepts clients (-displayfd): a
# number chosen beforehand from the lock files, as xvfb-run chooses it, can be taken by another server in the
# meantime.
set -euo pipefail

server_args=(-screen 0 1024x768x24)
if [ "${1-}" = -s ]; then
    read -r -a server_args <<<"$2"
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"SERVER ARGUMENTS\"] COMMAND [ARGS...]" >&2; exit 2; }

place=$(mktemp -d)
server_pid=
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
    [ -z "$server_pid" ] || wait "$server_pid" 2>/dev/null || true
    rm -rf "$place"
}
trap cleanup EXIT

# Made here, not by the background job's redirection, which may come after the first read below.
: >"$place/display"
Xvfb -displayfd 3 -noreset -nolisten tcp "${server_args[@]}" 3>"$place/display" >"$place/xvfb.log" 2>&1 &
server_pid=$!
display=
for _ in $(seq 200); do
    display=$(sed -n '1{/^[0-9][0-9]*$/p}' "$place/display")
    [ -z "$display" ] || break
    kill -0 "$server_pid" 2>/dev/null || { cat "$place/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -n "$display" ] || { echo "Xvfb gave no display within 10 s" >&2; cat "$place/xvfb.log" >&2; exit 1; }

status=0
DISPLAY=:$display "$@" || status=$?
exit "$status"
