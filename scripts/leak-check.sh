#!/usr/bin/env bash
# Leak check under valgrind: the window's start-up and shutdown (the
# program's own start-up with the window closed once shown, under Xvfb on
# the X11 platform, as on a desktop), and a full batch run of srokoved-cli
# on a few thousand lines of every kind. Prints one summary line each and
# exits 1 when valgrind finds a definite or indirect leak, or any other
# memory error, that scripts/valgrind-qt.supp does not explain.
#
# Usage: scripts/leak-check.sh     (builds the release preset first; about
#                                   a minute after the build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# The release build needs what every build needs; the check adds its own.
bash scripts/install-deps.sh
bash scripts/need-packages.sh valgrind xvfb xauth

cmake --preset release > /dev/null
cmake --build --preset release -j2 --target window_lifetime srokoved-cli > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Only the checked process logs: a helper Qt forks writes nothing.
valgrind=(valgrind --leak-check=full --show-leak-kinds=definite,indirect
          --errors-for-leak-kinds=definite,indirect --error-exitcode=99
          --child-silent-after-fork=yes --num-callers=40 -v
          --suppressions="$root/scripts/valgrind-qt.supp")

# The leak figures of a log and the suppressions it used.
summary() {
    local log=$1
    local figure kind text=""
    for kind in "definitely lost" "indirectly lost" "possibly lost" "suppressed"; do
        figure=$(sed -n "s/^==[0-9]*== *$kind: \([0-9,]* bytes in [0-9,]* blocks\).*/\1/p" "$log")
        text+="${text:+, }$kind ${figure:-0 bytes}"
    done
    local used
    used=$(sed -n 's/.*used_suppression: *\([0-9]*\) \([^ ]*\) .*/\2 ×\1/p' "$log" | paste -sd, - | sed 's/,/, /g')
    echo "$text${used:+ ($used)}"
}

# run_check NAME COMMAND...: the command writes its valgrind log to
# $work/NAME.log and exits 99 when valgrind found a leak or another error.
status=0
run_check() {
    local name=$1
    shift
    local rc=0
    "$@" || rc=$?
    local log=$work/$name.log
    if ((rc == 99)); then
        echo "$name: FOUND ERRORS: $(summary "$log")"
        sed -n '/errors in context/,/^==[0-9]*== $/p' "$log" | sed 's/^==[0-9]*== //' >&2
        status=1
    elif ((rc != 0)); then
        echo "$name: exited with $rc" >&2
        cat "$log" >&2
        status=1
    else
        echo "$name: clean: $(summary "$log")"
    fi
}

window() {
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
        "${valgrind[@]}" --log-file="$work/window.log" build/release/tests/ui/window_lifetime 2> /dev/null
}

# Good rows, a coefficient, comments, blank lines, CRLF, reversed,
# unreadable and refused rows, a line over the length limit, and the total.
# srokoved-cli exits 1 for the bad rows, as it should.
batch() {
    awk 'BEGIN {
        for (i = 0; i < 3000; i++) {
            k = i % 7
            if (k == 0) print "2010-01-15;2011-03-20"
            else if (k == 1) print "15.01.2010;20.03.2011;1,5"
            else if (k == 2) print "# comment " i
            else if (k == 3) printf "2011-01-15\t2010-03-20\r\n"
            else if (k == 4) print "bad;row;x"
            else if (k == 5) print ""
            else print "2010-01-01;2011-01-01;1e300"
        }
        printf "%300000s\n", ""
    }' > "$work/batch.txt"
    local rc=0
    LC_ALL=ru_RU.UTF-8 "${valgrind[@]}" --log-file="$work/batch.log" build/release/cli/srokoved-cli \
        --total < "$work/batch.txt" > /dev/null 2>&1 || rc=$?
    ((rc == 1)) && rc=0
    return "$rc"
}

run_check window window
run_check batch batch
exit "$status"
