#!/usr/bin/env bash
# srokoved-cli --summary on a workbook against the same table as CSV: a
# 100 000-row table of 10 000 people (dates, a coefficient "1,5" on some
# rows) is written as CSV, turned into XLSX by srokoved-cli -o (so its
# dates are date cells and its coefficients numbers), and both are summed
# up; wall and CPU time (the run with the least CPU of 3) and peak memory
# of each. CPU time is the steadier figure on a shared machine.
#
# Usage: bench/cli_workbook.sh [path/to/srokoved-cli]
#        (default: build/release/cli/srokoved-cli; LINES=n, PEOPLE=n change the size)
set -euo pipefail

# shellcheck source=SCRIPTDIR/cli_under_test.sh
source "$(dirname "$0")/cli_under_test.sh"
lines=${LINES:-100000}
people=${PEOPLE:-10000}
runs=3
bash "$root/scripts/need-packages.sh" time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" -v p="$people" 'BEGIN {
    srand(20100619)
    print "ФИО;Начало;Конец;Коэф."
    for (i = 0; i < n; i++) {
        person = i % p
        k = int(i / p)
        y = 1950 + 6 * k + int(rand() * 3)
        start = sprintf("%02d.%02d.%04d", 1 + int(rand() * 28), 1 + int(rand() * 12), y)
        end = sprintf("%02d.%02d.%04d", 1 + int(rand() * 28), 1 + int(rand() * 12), y + 1 + int(rand() * 7))
        coefficient = rand() < 0.3 ? "1,5" : ""
        printf "Сотрудник %06d;%s;%s;%s\n", person, start, end, coefficient
    }
}' > "$work/table.csv"
LC_ALL=ru_RU.UTF-8 "$cli" -o "$work/table.xlsx" "$work/table.csv" 2> /dev/null || true
# The written workbook has the result columns too; the summary reads the
# same four columns from it.
echo "table: $lines rows of $people people; CSV $(wc -c < "$work/table.csv") bytes, XLSX $(wc -c < "$work/table.xlsx") bytes"

for input in table.csv table.xlsx; do
    best=""
    for ((r = 1; r <= runs; r++)); do
        /usr/bin/time -f "%e %U %S %M" -o "$work/time" env LC_ALL=ru_RU.UTF-8 "$cli" --summary "$work/$input" \
            > "$work/$input.summary" 2> /dev/null || true
        read -r seconds user system kib < "$work/time"
        cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
        if [[ -z $best ]] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$cpu
            wall=$seconds
            peak=$kib
        fi
    done
    echo "$input --summary: CPU ${best} s (wall ${wall} s), peak RSS $(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
done
cmp -s "$work/table.csv.summary" "$work/table.xlsx.summary" && echo "the same summary from both" ||
    echo "the summaries differ"
