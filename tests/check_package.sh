#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what apt will see: the dependencies, the files
# and their places, that the packaged desktop files still validate, what lintian says of the package, and
# that its programs carry Debian's hardening and no run path.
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
# The manual page names the settings file where the package puts it, whatever prefix the build was for.
page=$work/root/usr/share/man/man1/huemill.1.gz
[ -e "$page" ] || fail "the package lacks /usr/share/man/man1/huemill.1.gz"
gzip -dc "$page" | grep -q '^/usr/libexec/huemill/huemill\.ini$\|^\.I /usr/libexec/huemill/huemill\.ini$' ||
    fail "huemill(1) does not name /usr/libexec/huemill/huemill.ini"
! gzip -dc "$page" | grep -q /usr/local || fail "huemill(1) in the package names /usr/local"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "packaged desktop entry"
# /usr/bin is on every PATH: the packaged entry starts the launcher by its name.
grep -qx "Exec=huemill" "$work/root/usr/share/applications/$id.desktop" || fail "the packaged entry names no plain huemill"
appstreamcli validate-tree --no-net --strict "$work/root/usr" >/dev/null || fail "packaged metainfo"
grep -q '"$here/../libexec/huemill/huemill"' "$work/root/usr/bin/huemill" || fail "the launcher points elsewhere"

for tool in lintian hardening-check readelf python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/build.sh installs it)"
done
# Every error and warning fails; no tag is suppressed.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian"
}

programs=()
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] && programs+=("$file")
done < <(find "$work/root" -type f -print0)
[ ${#programs[@]} -ge 2 ] || fail "the package holds ${#programs[@]} programs, not the two"
for program in "${programs[@]}"; do
    # Control-flow protection is no flag of Debian 12's dpkg-buildflags. Fortification shows in a program
    # only where a call's buffer size is unknown when compiled: the flag is checked on the build below.
    hardening-check --nocfprotection --nofortify "$program" >"$work/hardening.log" || {
        cat "$work/hardening.log" >&2
        fail "${program#"$work/root"} lacks hardening"
    }
    ! readelf -d "$program" | grep -Eq '\((RPATH|RUNPATH)\)' || fail "${program#"$work/root"} has a run path"
done
# Every compilation of the build took the compiler flags dpkg-buildflags gives for a hardened build.
wanted=$(cd "$build" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS &&
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
# shellcheck disable=SC2086 # one argument a flag
python3 - "$build/compile_commands.json" $wanted <<'EOF' || fail "compilations without Debian's hardening flags"
import json, sys
wanted = [flag for flag in sys.argv[2:] if not flag.startswith(("-O", "-g", "-ffile-prefix-map="))]
commands = json.load(open(sys.argv[1]))
missing = {entry["file"]: [f for f in wanted if f not in entry["command"].split()] for entry in commands}
missing = {file: flags for file, flags in missing.items() if flags}
for file, flags in sorted(missing.items()):
    print(f"{file}: {' '.join(flags)}", file=sys.stderr)
sys.exit(1 if missing or not commands or not wanted else 0)
EOF
echo "the package passed: $(basename "$deb")"
