#!/usr/bin/env bash
# Builds Huemill, installing the Debian packages that are missing, then starts it or runs its tests.
set -euo pipefail

usage() {
    cat <<'USAGE'
usage: scripts/build.sh run|test

  run    install what building and running need, build Huemill and huemill-color in build/,
         and start Huemill (needs a graphical session: an X11 or Wayland desktop)
  test   install what the tests need too, build everything in build/ and run the whole test suite
         headless, then again built with the address, leak and undefined-behaviour sanitizers
         (in build-sanitize/)

Packages are installed with apt-get, through sudo when you are not root.
USAGE
}

# The argument first: nothing is installed or built for a word this script does not know.
case "${1:-}" in
run | test) mode=$1 ;;
-h | --help)
    usage
    exit 0
    ;;
*)
    usage >&2
    exit 2
    ;;
esac
if [ $# -gt 1 ]; then
    usage >&2
    exit 2
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${HUEMILL_BUILD_DIR:-$here/build}

# The package lists, one name a line with comments, are the ones the README shows.
read_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$here/scripts/packages-$1.txt"
}
mapfile -t run_packages < <(read_packages run)
mapfile -t test_packages < <(read_packages test)
if [ ${#run_packages[@]} -eq 0 ] || [ ${#test_packages[@]} -eq 0 ]; then
    echo "scripts/build.sh: a package list in scripts/ is empty or missing" >&2
    exit 1
fi

packages=("${run_packages[@]}")
[ "$mode" = run ] || packages+=("${test_packages[@]}")

if [ "$mode" = run ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "scripts/build.sh run: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set);" \
        "start it from a desktop, or use 'scripts/build.sh test', which needs none" >&2
    exit 1
fi

# A package counts as there when it is installed or an installed package provides it: a node from another
# archive brings its own npm and conflicts with Debian's, so asking apt-get for npm there would fail.
declare -A present=()
while IFS= read -r name; do
    present[$name]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev}|${Package}, ${Provides}\n' 2>/dev/null |
    sed -n 's/^ii *|//p' | tr ',' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' -e '/^$/d')
missing=()
for package in "${packages[@]}"; do
    [ -n "${present[$package]:-}" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "scripts/build.sh: these packages are missing and sudo is not there to install them:" \
                "${missing[*]}" >&2
            exit 1
        }
        as_root=(sudo)
    fi
    # Through sudo too, so that debconf neither prompts nor complains about a missing terminal.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

case "$mode" in
run)
    # The tests and benchmarks stay out of this build; configuring again with them on keeps the programs built.
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DHUEMILL_WERROR=OFF
    # huemill-pick is the screen pick that huemill-color pick runs from beside it.
    cmake --build "$build" -j"$(nproc)" --target huemill huemill-color huemill-pick
    exec "$build/huemill"
    ;;
test)
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DHUEMILL_WERROR=ON
    cmake --build "$build" -j"$(nproc)"
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$(nproc)")
    # The same suite with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: a report fails it.
    sanitized=${HUEMILL_SANITIZE_BUILD_DIR:-$here/build-sanitize}
    cmake -S "$here" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DHUEMILL_SANITIZE=ON \
        -DHUEMILL_WERROR=ON
    cmake --build "$sanitized" -j"$(nproc)"
    cd "$sanitized"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$(nproc)"
    ;;
esac
