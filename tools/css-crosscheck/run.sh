#!/bin/sh
# The cross-check as the test suite runs it: the reference library installed from the lock file into the
# build folder, then every form read by both, on as many workers as there are cores.
#   run.sh HUEMILL_COLOR WORK_FOLDER [COUNT_PER_FORM]
set -eu
source_dir=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$2
count=${3:-100000}
for tool in node npm; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "css_crosscheck: $tool is not installed; scripts/packages-test.txt lists nodejs and npm" >&2
        exit 1
    fi
done
tool=$(basename "$source_dir")
# tools/'s layout again, so that the script's import of ../lib resolves; node finds the library in
# $work/node_modules from the script's folder below it.
mkdir -p "$work/$tool" "$work/lib"
cp "$source_dir/crosscheck.mjs" "$work/$tool/"
cp "$source_dir/../lib/seeded-random.mjs" "$work/lib/"
# The library is installed again only when the lock file changed or the last install did not finish.
if ! cmp -s "$source_dir/package-lock.json" "$work/package-lock.json" ||
    [ ! -f "$work/node_modules/colorjs.io/package.json" ]; then
    cp "$source_dir/package.json" "$source_dir/package-lock.json" "$work/"
    rm -rf "$work/node_modules"
    # Its own cache in the build folder, retried on a flaky network.
    if ! (cd "$work" && npm ci --no-audit --no-fund --loglevel=error --cache "$work/npm-cache" \
        --fetch-retries=3 --fetch-retry-mintimeout=2000 --fetch-retry-maxtimeout=10000 >"$work/npm-ci.log" 2>&1); then
        cat "$work/npm-ci.log" >&2
        rm -f "$work/package-lock.json"
        echo "css_crosscheck: npm ci could not install colorjs.io from tools/css-crosscheck/package-lock.json" \
            "(npm's words above; the registry is $(npm config get registry))" >&2
        exit 1
    fi
fi
exec node "$work/$tool/crosscheck.mjs" "$program" "$count"
