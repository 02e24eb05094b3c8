#!/usr/bin/env bash
# Throughput of srokoved-cli's batch form: a million random ISO date pairs
# (some with a coefficient) through the tool, against plain cat of the same
# file, which is what the tool should come close to.
#
# Usage: bench/cli_batch.sh [path/to/srokoved-cli]
#        (default: build/release/cli/srokoved-cli; LINES=n changes the size)
set -euo pipefail

# shellcheck source=SCRIPTDIR/cli_under_test.sh
source "$(dirname "$0")/cli_under_test.sh"
lines=${LINES:-1000000}
runs=3

input=$(mktemp)
trap 'rm -f "$input"' EXIT

bash "$root/bench/batch_lines.sh" "$lines" > "$input"

now_ns() { date +%s%N; }

# seconds taken by "$@" < input > /dev/null
time_run() {
    local start end
    start=$(now_ns)
    "$@" < "$input" > /dev/null
    end=$(now_ns)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) / 1e9 }'
}

echo "input: $lines lines, $(wc -c < "$input") bytes"
best=""
for ((r = 1; r <= runs; r++)); do
    seconds=$(LC_ALL=C time_run "$cli")
    echo "srokoved-cli run $r: ${seconds} s, $(awk -v n="$lines" -v s="$seconds" 'BEGIN { printf "%.0f", n / s }') lines/s"
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
        best=$seconds
    fi
done
echo "srokoved-cli best: ${best} s, $(awk -v n="$lines" -v s="$best" 'BEGIN { printf "%.0f", n / s }') lines/s"
echo "cat for comparison: $(time_run cat) s"
