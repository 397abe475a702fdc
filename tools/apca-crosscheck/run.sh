#!/bin/sh
# The cross-check as the test suite runs it: the reference library installed from the lock file into the
# build folder, then each pair judged by both. Exit 77 (skipped) names what is missing.
set -eu
source_dir=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$2
count=${3:-100000}
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "SKIPPED: node and npm are not installed; scripts/packages-test.txt lists them" >&2
    exit 77
fi
mkdir -p "$work"
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$source_dir/crosscheck.mjs" "$work/"
if ! (cd "$work" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
    echo "SKIPPED: npm ci could not install the reference library from the lock file" >&2
    exit 77
fi
exec node "$work/crosscheck.mjs" "$program" "$count"
