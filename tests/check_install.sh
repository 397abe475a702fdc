#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it as a desktop and a user meet it: the validators
# accept the desktop entry and the AppStream metadata, the icon is there at every size, the launcher starts
# the real program, which reads and rewrites the settings file beside itself and closes with exit code 0.
#   tests/check_install.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
prefix=$(mktemp -d)
program_pid=
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/libexec/huemill/huemill
settings=$prefix/libexec/huemill/huemill.ini

echo "-- the desktop entry and the AppStream metadata"
report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail "$report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
# --no-net: the home page and the screenshot are published with a release, and CI may be offline.
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net --strict "$prefix" >/dev/null || fail "appstreamcli rejects the tree"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
# A scratch prefix is on no PATH: the desktop finds the launcher only by its full path.
grep -qx "Exec=$prefix/bin/huemill" "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry starts $(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")"

echo "-- the icon in the hicolor theme"
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done

echo "-- the program, its settings file and the launcher"
[ -x "$program" ] || fail "no program in libexec/huemill"
[ "$(od -An -c -w64 "$settings" | tr -s ' ')" = " S p l a s h : t r u e \r \n" ] ||
    fail "the shipped settings file is not the one line \"Splash: true\""
[ -x "$prefix/bin/huemill" ] && [ ! -L "$prefix/bin/huemill" ] || fail "bin/huemill is no launcher"
[ ! -e "$prefix/bin/huemill.ini" ] || fail "a settings file beside the launcher"

echo "-- starting the installed program offscreen"
QT_QPA_PLATFORM=offscreen "$prefix/bin/huemill" &
program_pid=$!
# The path rule reads the process's own executable: the launcher's shell must become the real program.
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || fail "the installed program did not keep running"
    [ "$(readlink -f "/proc/$program_pid/exe")" = "$(readlink -f "$program")" ] && break
    sleep 0.1
done
[ "$(readlink -f "/proc/$program_pid/exe")" = "$(readlink -f "$program")" ] ||
    fail "the launcher left $(readlink -f "/proc/$program_pid/exe") running"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

echo "-- using the installed program on an X screen"
printf 'Splash: true\r\nkept\r\n' >"$settings"
"$(dirname "$0")/with_xvfb.sh" bash -s "$prefix" <<'SESSION' ||
set -euo pipefail
prefix=$1
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb
settings=$prefix/libexec/huemill/huemill.ini
# The main window is the 525 pixels wide one; the splash comes first when it is on.
main_window() {
    for _ in $(seq 150); do
        for window in $(xdotool search --onlyvisible --name '^Huemill$' 2>/dev/null); do
            xdotool getwindowgeometry "$window" | grep -q 'Geometry: 525x' && { echo "$window"; return; }
        done
        sleep 0.1
    done
    echo "no main window came up" >&2
    return 1
}
# An open menu is another window of the program's class, of neither the main window's nor the splash's size.
menu_opened() {
    local popup
    for _ in $(seq 50); do
        for popup in $(xdotool search --onlyvisible --class '^huemill$' 2>/dev/null); do
            xdotool getwindowgeometry "$popup" | grep -q 'Geometry: \(525x\|320x200\)' || return 0
        done
        sleep 0.1
    done
    return 1
}
first_window() {
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name '^Huemill$' 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; return; }
        sleep 0.1
    done
    return 1
}

# Ctrl+X until the program ends (a key can be lost on a busy machine); then its exit code.
close_with_ctrl_x() {
    for _ in $(seq 10); do
        xdotool windowfocus --sync "$1" key ctrl+x 2>/dev/null || true
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    code=0
    wait "$pid" || code=$?
    pid=
    return "$code"
}

"$prefix/bin/huemill" 2>/dev/null &
pid=$!
case "$(first_window)" in 525x*) echo "the splash did not come first" >&2; exit 1 ;; esac
window=$(main_window)
# File > Splash Screen, by the keyboard; tried again only while the file is unchanged.
for _ in 1 2 3; do
    xdotool windowfocus --sync "$window" key alt+f
    menu_opened || continue
    xdotool key Return
    for _ in $(seq 30); do
        head -c 13 "$settings" | grep -q '^Splash: false$' && break 2
        sleep 0.1
    done
done
close_with_ctrl_x "$window" || { echo "the first run ended with $?" >&2; exit 1; }

# The next start reads the rewritten file: no splash, the main window at once.
"$prefix/bin/huemill" 2>/dev/null &
pid=$!
size=$(first_window)
window=$(main_window)
close_with_ctrl_x "$window" || { echo "the second run ended with $?" >&2; exit 1; }
case "$size" in 525x*) ;; *) echo "with the splash off, the first window was $size" >&2; exit 1 ;; esac
SESSION
    fail "the session on the X screen failed"
[ "$(od -An -c -w64 "$settings" | tr -s ' ')" = " S p l a s h : f a l s e \r \n k e p t \r \n \r \n \r \n" ] ||
    fail "the toggle wrote $(od -An -c "$settings")"
[ ! -e "$prefix/bin/huemill.ini" ] || fail "the toggle wrote a settings file beside the launcher"
echo "the installed program passed"
