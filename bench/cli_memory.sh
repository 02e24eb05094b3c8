#!/usr/bin/env bash
# Peak memory of srokoved-cli's batch form must not grow with the input:
# the same line mix at 10 000 and at 1 000 000 lines, peak RSS of each from
# GNU time. Exits 1 when the large run needs more than LIMIT_KB (default
# 1024) above the small one.
#
# Usage: bench/cli_memory.sh [path/to/srokoved-cli]
#        (default: build/release/cli/srokoved-cli; for a sanitizer build
#        set ASAN_OPTIONS=quarantine_size_mb=1, or the sanitizer's own
#        quarantine of freed blocks shows as growth)
set -euo pipefail

# shellcheck source=SCRIPTDIR/cli_under_test.sh
source "$(dirname "$0")/cli_under_test.sh"
limit_kb=${LIMIT_KB:-1024}
bash "$root/scripts/need-packages.sh" time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Good rows, rows with a coefficient, comments, reversed and unreadable
# rows: every path that writes to stdout or stderr.
make_input() {
    awk -v n="$1" 'BEGIN {
        for (i = 0; i < n; i++) {
            k = i % 5
            if (k == 0) print "2010-01-15;2011-03-20"
            else if (k == 1) print "15.01.2010;20.03.2011;1,5"
            else if (k == 2) print "# comment " i
            else if (k == 3) print "2011-01-15;2010-03-20"
            else print "bad;row"
        }
    }' > "$2"
}

# peak resident set in KiB
peak_kb() {
    LC_ALL=ru_RU.UTF-8 /usr/bin/time -f %M -o "$work/rss" "$cli" < "$1" > /dev/null 2> "$work/err" || true
    tail -n 1 "$work/rss"  # GNU time puts a line about the exit status first
}

make_input 10000 "$work/small"
make_input 1000000 "$work/large"
small=$(peak_kb "$work/small")
large=$(peak_kb "$work/large")
echo "peak RSS, 10 000 lines:    ${small} KiB"
echo "peak RSS, 1 000 000 lines: ${large} KiB ($(wc -l < "$work/err") lines on stderr)"
if ((large - small > limit_kb)); then
    echo "memory grows with the input: $((large - small)) KiB more (limit ${limit_kb})" >&2
    exit 1
fi
echo "flat: $((large - small)) KiB apart (limit ${limit_kb})"
