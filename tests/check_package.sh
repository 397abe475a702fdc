#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what apt will see: the dependencies, the files
# and their places, and that the packaged desktop files still validate.
#   tests/check_package.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
}
deb=$(find "$work" -maxdepth 1 -name 'huemill_*.deb')
[ -n "$deb" ] || fail "cpack made no huemill_*.deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The fonts the layout is measured for, Wayland's plugin, and what the linked libraries give.
for package in fonts-liberation2 qt6-wayland libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/huemill usr/libexec/huemill/huemill usr/libexec/huemill/huemill.ini \
    "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/48x48/apps/$id.png"; do
    [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
[ "$(stat -c %a "$work/root/usr/libexec/huemill/huemill.ini")" = 644 ] || fail "huemill.ini is not 644"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "packaged desktop entry"
# /usr/bin is on every PATH: the packaged entry starts the launcher by its name.
grep -qx "Exec=huemill" "$work/root/usr/share/applications/$id.desktop" || fail "the packaged entry names no plain huemill"
appstreamcli validate-tree --no-net --strict "$work/root/usr" >/dev/null || fail "packaged metainfo"
grep -q '"$here/../libexec/huemill/huemill"' "$work/root/usr/bin/huemill" || fail "the launcher points elsewhere"
echo "the package passed: $(basename "$deb")"
