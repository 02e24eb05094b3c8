#!/usr/bin/env bash
# srokoved-cli --summary on a spreadsheet-sized table: a million quoted rows
# of 100 000 people (ten periods each, some overlapping, some with a
# coefficient "1,5"), with a header and a person column, against the plain
# batch form's lines per second (bench/cli_batch.sh on as many lines);
# and the summary's peak memory. The goal: at least half the plain rate.
#
# Usage: bench/cli_summary.sh [path/to/srokoved-cli]
#        (default: build/release/cli/srokoved-cli; LINES=n, PEOPLE=n change the size)
set -euo pipefail

# shellcheck source=SCRIPTDIR/cli_under_test.sh
source "$(dirname "$0")/cli_under_test.sh"
lines=${LINES:-1000000}
people=${PEOPLE:-100000}
runs=3
bash "$root/scripts/need-packages.sh" time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Row i belongs to person i % people, so each person's rows are spread over
# the whole file, as in a sheet sorted by date. Period k of a person starts
# about six years after the one before and lasts one to seven years.
awk -v n="$lines" -v p="$people" 'BEGIN {
    srand(20100619)
    print "\"ФИО\";\"Начало\";\"Конец\";\"Коэф.\""
    for (i = 0; i < n; i++) {
        person = i % p
        k = int(i / p)
        y = 1950 + 6 * k + int(rand() * 3)
        start = sprintf("%04d-%02d-%02d", y, 1 + int(rand() * 12), 1 + int(rand() * 28))
        end = sprintf("%04d-%02d-%02d", y + 1 + int(rand() * 7), 1 + int(rand() * 12), 1 + int(rand() * 28))
        coefficient = rand() < 0.3 ? "1,5" : ""
        printf "\"Сотрудник %06d\";\"%s\";\"%s\";\"%s\"\n", person, start, end, coefficient
    }
}' > "$work/table.csv"

now_ns() { date +%s%N; }

# seconds taken by the summary of the table
summary_seconds() {
    local start end
    start=$(now_ns)
    LC_ALL=ru_RU.UTF-8 "$cli" --summary -i "$work/table.csv" > "$work/summary.csv" 2> /dev/null || true
    end=$(now_ns)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) / 1e9 }'
}

echo "table: $lines rows of $people people, $(wc -c < "$work/table.csv") bytes"
best=""
for ((r = 1; r <= runs; r++)); do
    seconds=$(summary_seconds)
    echo "--summary run $r: ${seconds} s"
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
        best=$seconds
    fi
done
summary_rate=$(awk -v n="$lines" -v s="$best" 'BEGIN { printf "%.0f", n / s }')
echo "--summary best: ${best} s, ${summary_rate} rows/s; $(($(wc -l < "$work/summary.csv") - 1)) people in the summary"

plain_rate=$(LINES=$lines bash "$root/bench/cli_batch.sh" "$cli" | awk '/best:/ { print $(NF - 1) }')
echo "plain batch best: ${plain_rate} lines/s"
echo "ratio: $(awk -v a="$summary_rate" -v b="$plain_rate" 'BEGIN { printf "%.2f", a / b }') (goal: at least 0.50)"

LC_ALL=ru_RU.UTF-8 /usr/bin/time -f %M -o "$work/rss" "$cli" --summary -i "$work/table.csv" > /dev/null 2>&1 || true
echo "--summary peak RSS: $(tail -n 1 "$work/rss") KiB"
