#!/usr/bin/env bash
# Writes LINES (default a million) random batch lines to standard output:
# ISO date pairs, some with a coefficient, always the same for the same
# count. The CLI benchmark times them; the cross-platform check compares the
# builds' answers on them.
#
# Usage: bench/batch_lines.sh [LINES] > file
set -euo pipefail

# Days 1..28 are valid in every month; start and end are put in order so
# that no reversed-dates warnings go to stderr and skew the timing.
awk -v n="${1:-1000000}" 'BEGIN {
    srand(20100619)
    for (i = 0; i < n; i++) {
        a = sprintf("%04d-%02d-%02d", 1950 + int(rand() * 80), 1 + int(rand() * 12), 1 + int(rand() * 28))
        b = sprintf("%04d-%02d-%02d", 1950 + int(rand() * 80), 1 + int(rand() * 12), 1 + int(rand() * 28))
        if (a > b) { t = a; a = b; b = t }
        if (rand() < 0.3)
            printf "%s;%s;%.2f\n", a, b, 1 + rand() * 2
        else
            printf "%s;%s\n", a, b
    }
}'
