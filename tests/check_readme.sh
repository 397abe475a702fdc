#!/usr/bin/env bash
# Holds the README to what the scripts do: each package list that scripts/ keeps is the one the README shows
# under its name, and every ctest the README or a script runs fails when it finds no tests, so that a build
# configured without them cannot pass empty.
#   tests/check_readme.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
readme=$source_dir/README.md
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The names of a list, one a line, sorted: comments and blank lines dropped.
list_file() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$1" | sort
}
# The packages of the first `apt-get install` in the README after the line that names the list's file, its
# continuation lines included, without its options.
list_shown() {
    awk -v name="$1" '
        !seen && index($0, name) { seen = 1; next }
        seen && !inside && /apt-get install/ { inside = 1; sub(/.*apt-get install/, "") }
        inside {
            more = sub(/\\[[:space:]]*$/, "")
            for (i = 1; i <= NF; i++) if ($i !~ /^-/) print $i
            if (!more) exit
        }' "$readme" | sort
}

lists=("$source_dir"/scripts/packages-*.txt)
[ -e "${lists[0]}" ] || fail "scripts/ holds no packages-*.txt"
for list in "${lists[@]}"; do
    name=scripts/$(basename "$list")
    wanted=$(list_file "$list")
    [ -n "$wanted" ] || fail "$name names no package"
    duplicates=$(uniq -d <<<"$wanted")
    [ -z "$duplicates" ] || fail "$name names twice: $duplicates"
    shown=$(list_shown "$name")
    if [ -z "$shown" ]; then
        fail "the README shows no apt-get install after naming $name"
        continue
    fi
    only_file=$(comm -23 <(echo "$wanted") <(echo "$shown") | tr '\n' ' ')
    only_readme=$(comm -13 <(echo "$wanted") <(echo "$shown") | tr '\n' ' ')
    [ -z "$only_file" ] || fail "$name has what the README's list lacks: $only_file"
    [ -z "$only_readme" ] || fail "the README's list for $name has what the file lacks: $only_readme"
    echo "$name: $(wc -l <<<"$wanted") packages, as the README shows them"
done

# A ctest command line: in the README's code (indented four spaces), in a script outside its comments.
ctest_lines() {
    grep -Hn -E '(^|[^[:alnum:]_-])ctest([[:space:]]|$)' "$@" |
        grep -Ev '^[^:]+:[0-9]+:[[:space:]]*#' || true
}
commands=$( (
    grep -n -E '^    .*(^|[^[:alnum:]_-])ctest([[:space:]]|$)' "$readme" | sed "s|^|README.md:|" || true
    cd "$source_dir"
    scripts=(scripts/*.sh tools/*.sh .ci/run)
    # This script's own messages name ctest; it runs none.
    for script in tests/*.sh; do
        [ "$script" = tests/check_readme.sh ] || scripts+=("$script")
    done
    ctest_lines "${scripts[@]}"
))
[ -n "$commands" ] || fail "neither the README nor a script runs ctest"
while IFS= read -r line; do
    [ -n "$line" ] || continue
    case $line in
    *--no-tests=error*) echo "ok: $line" ;;
    *) fail "a ctest without --no-tests=error: $line" ;;
    esac
done <<<"$commands"
exit $failed
