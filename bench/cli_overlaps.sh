#!/usr/bin/env bash
# srokoved-cli --total on records whose periods overlap without end: one
# person with 100 000 identical periods (five billion pairs), and a million
# random rows of one record (ISO pairs from bench/batch_lines.sh, so nearly
# every period shares days with hundreds of thousands of others). Time, peak
# memory and the size of the warnings, which must stay a few lines.
#
# Usage: bench/cli_overlaps.sh [path/to/srokoved-cli]
#        (default: build/release/cli/srokoved-cli)
set -euo pipefail

# shellcheck source=SCRIPTDIR/cli_under_test.sh
source "$(dirname "$0")/cli_under_test.sh"
bash "$root/scripts/need-packages.sh" time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN { for (i = 0; i < 100000; i++) print "01.01.2001;31.12.2010" }' > "$work/identical.csv"
bash "$root/bench/batch_lines.sh" 1000000 > "$work/random.csv"

# One run under GNU time: wall and CPU seconds (user + system: on a shared
# machine the wall time is mostly waiting), peak RSS and what went to stderr.
measure() {
    local name=$1 input=$2
    LC_ALL=ru_RU.UTF-8 /usr/bin/time -f '%e %U %S %M' -o "$work/time" \
        "$cli" --total "$input" > "$work/out" 2> "$work/err" || true
    read -r wall user system peak_kb < <(tail -n 1 "$work/time")
    printf '%-26s wall %6s s  CPU %6s s  peak RSS %7s KiB  stderr %s lines, %s bytes  %s\n' "$name" "$wall" \
        "$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')" "$peak_kb" \
        "$(wc -l < "$work/err")" "$(wc -c < "$work/err")" "$(tail -n 1 "$work/out")"
}

measure "100 000 identical periods" "$work/identical.csv"
measure "1 000 000 random rows" "$work/random.csv"
