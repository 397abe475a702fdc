#!/usr/bin/env bash
# Installs Huemill into a scratch prefix, starts it as a user would on a virtual X screen, and saves a
# picture of its main window: the screenshot of the AppStream metadata.
#   tools/screenshot.sh [build-dir] [output.png]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
output=${2:-$here/desktop/screenshots/huemill-rgb.png}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (xvfb, xdotool, imagemagick)" >&2; exit 2; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
# The picture shows the main window, so the splash is switched off the way the menu item would.
printf 'Splash: false\r\n' >"$prefix/libexec/huemill/huemill.ini"
mkdir -p "$(dirname "$output")"

"$here/tests/with_xvfb.sh" -s "-screen 0 800x600x24" bash -c '
    set -euo pipefail
    "$1/bin/huemill" &
    program=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Huemill\$" | head -n 1)
    sleep 1
    import -window "$window" "$2"
    xdotool windowfocus --sync "$window" key ctrl+x
    wait "$program"
' screenshot "$prefix" "$output"
echo "$output"
