#!/bin/sh
# The cross-check as the test suite runs it: the reference library installed from the lock file into the
# build folder, then each pair judged by both.
set -eu
source_dir=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$2
count=${3:-100000}
tool=$(basename "$source_dir")
# tools/'s layout again, so that the script's import of ../lib resolves; node finds the library in
# $work/node_modules from the script's folder below it.
mkdir -p "$work/$tool" "$work/lib"
cp "$source_dir/crosscheck.mjs" "$work/$tool/"
cp "$source_dir/../lib/seeded-random.mjs" "$work/lib/"
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$work/"
if ! (cd "$work" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
    echo "npm ci could not install the reference library from the lock file (registry: $(npm config get registry))" >&2
    exit 1
fi
exec node "$work/$tool/crosscheck.mjs" "$program" "$count"
