#!/usr/bin/env bash
# Builds Huemill, installing the Debian packages it needs, then starts it or runs its tests.
#   scripts/build.sh run    build and start the program
#   scripts/build.sh test   build and run the whole test suite headless, then again built with the
#                           address, leak and undefined-behaviour sanitizers (in build-sanitize/)
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${HUEMILL_BUILD_DIR:-$here/build}
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
    fonts-liberation2 fonts-dejavu-core
    # an untitled message box on X11
    pkgconf libxcb1-dev
    librsvg2-bin
    # the checks of the installed program, its Debian package and its Wayland run
    desktop-file-utils appstream xvfb xauth xdotool dpkg-dev file weston qt6-wayland
    # Debian's own checks of the package and of its programs' hardening (hardening-check)
    lintian devscripts
    # what a screen reader is given: the accessibility bus and its Python client
    at-spi2-core python3-pyatspi dbus-daemon)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

case "$mode" in
run)
    exec "$build/huemill"
    ;;
test)
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
    # The same suite with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: a report fails it.
    sanitized=${HUEMILL_SANITIZE_BUILD_DIR:-$here/build-sanitize}
    cmake -S "$here" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DHUEMILL_SANITIZE=ON
    cmake --build "$sanitized" -j"$(nproc)"
    cd "$sanitized"
    ctest --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
