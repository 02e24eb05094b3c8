#!/usr/bin/env bash
# Performance harness: the window's start-up time and memory against an
# empty Qt window of ours, srokoved-cli's batch throughput against dateutils'
# ddiff, and the engine's cost per call. Everything that is compared runs
# side by side in one go, alternating, and is printed as a ratio, because
# absolute times on a shared machine drift from minute to minute.
#
# Usage (Debian 12, as root): bash bench/perf_harness.sh
#   RUNS=n          start-up runs of each program (default 40)
#   LINES=n         lines of the batch input (default 1000000)
#   BATCH_RUNS=n    batch runs of each tool (default 5)
#   BUILD_DIR=dir   build there instead of the release preset's tree
#   SKIP_INSTALL=1  do not call apt-get
#   PARTS="..."     which parts to run, any of: window batch engine (default all)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-40}
lines=${LINES:-1000000}
batch_runs=${BATCH_RUNS:-5}
warmup_runs=3
# How long after the first frame the peak memory is read: start-up work put
# off until just after the window shows is still start-up work.
settle_ms=500
callgrind_calls=(10000 110000)
parts=" ${PARTS:-window batch engine} "

log() { echo "$*" >&2; }

install_tools() {
    [[ ${SKIP_INSTALL:-} == 1 ]] && return
    bash "$root/scripts/install-deps.sh" >&2
    bash "$root/scripts/need-packages.sh" xvfb x11-utils libxdamage-dev dateutils valgrind >&2
}

build_programs() {
    if [[ -n ${BUILD_DIR:-} ]]; then
        build=$BUILD_DIR
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
    else
        build=$root/build/release
        (cd "$root" && cmake --preset release >&2)
    fi
    local targets=()
    [[ $parts == *" window "* ]] && targets+=(srokoved startup_minimal startup_text window_shown_timer)
    [[ $parts == *" batch "* ]] && targets+=(srokoved-cli)
    [[ $parts == *" engine "* ]] && targets+=(core_bench engine_calls)
    cmake --build "$build" -j2 --target "${targets[@]}" >&2
}

# Median and quartiles of the numbers on stdin: "median q1 q3".
quartiles() {
    sort -g | awk '{ v[NR] = $1 }
        function at(p,   i, f) { i = 1 + p * (NR - 1); f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
        END { if (NR == 0) exit 1; v[NR + 1] = v[NR]; printf "%.6g %.6g %.6g\n", at(0.5), at(0.25), at(0.75) }'
}

# "a / b" to two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# "median (q1-q3)" to one decimal.
spread() { printf '%.1f (%.1f-%.1f)' "$1" "$2" "$3"; }

# KiB as MiB to one decimal.
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# yes when "value op limit" holds, op being <= or >=.
meets() {
    awk -v v="$1" -v op="$2" -v l="$3" 'BEGIN { ok = op == "<=" ? v <= l : v >= l; print ok ? "yes" : "NO" }'
}

rows=()
row() { rows+=("$(printf '%s\t%s\t%s\t%s\t%s\t%s' "$@")"); }

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    [[ -s $work/display ]] || { log "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
    display=:$(cat "$work/display")
}

# Start-up time to the first painted frame and peak memory, both programs
# under the same X server and environment, in alternating order so that a
# drift of the machine's speed hits both alike. The first runs warm the font
# and shader caches and are not counted.
measure_window() {
    local timer=$build/bench/startup/window_shown_timer
    local ours=$build/app/srokoved minimal=$build/bench/startup/startup_minimal
    local text=$build/bench/startup/startup_text
    mkdir -p -m 700 "$work/runtime"
    local environment=(env DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 LC_ALL=
        QT_QPA_PLATFORM=xcb)
    # A busy X server now and then refuses a program's connection, and the
    # program then exits at once; such a launch is tried again, up to twice.
    timed_launch() {
        local attempt
        for attempt in 1 2 3; do
            "${environment[@]}" "$timer" "$@" && return
        done
        return 1
    }
    # The main window's caption is the title, two blanks and the site.
    run_ours() { timed_launch "Сроковед. 1.0  " "$settle_ms" "$ours"; }
    run_minimal() { timed_launch "minimal window" "$settle_ms" "$minimal"; }
    run_text() { timed_launch "text window" "$settle_ms" "$text"; }

    log "start-up: $runs runs of each program, alternating"
    : >"$work/ours.startup"
    : >"$work/minimal.startup"
    : >"$work/text.startup"
    local i
    for ((i = -warmup_runs; i < runs; i++)); do
        local ours_line minimal_line text_line
        if ((i % 2 == 0)); then
            ours_line=$(run_ours)
            minimal_line=$(run_minimal)
            text_line=$(run_text)
        else
            text_line=$(run_text)
            minimal_line=$(run_minimal)
            ours_line=$(run_ours)
        fi
        if ((i >= 0)); then
            echo "$ours_line" >>"$work/ours.startup"
            echo "$minimal_line" >>"$work/minimal.startup"
            echo "$text_line" >>"$work/text.startup"
        fi
    done

    local ours_ms ours_q1 ours_q3 minimal_ms minimal_q1 minimal_q3 ours_kib minimal_kib
    read -r ours_ms ours_q1 ours_q3 < <(cut -d' ' -f1 "$work/ours.startup" | quartiles)
    read -r minimal_ms minimal_q1 minimal_q3 < <(cut -d' ' -f1 "$work/minimal.startup" | quartiles)
    read -r ours_kib _ _ < <(cut -d' ' -f2 "$work/ours.startup" | quartiles)
    read -r minimal_kib _ _ < <(cut -d' ' -f2 "$work/minimal.startup" | quartiles)
    local ours_cpu ours_cpu_q1 ours_cpu_q3 minimal_cpu minimal_cpu_q1 minimal_cpu_q3
    read -r ours_cpu ours_cpu_q1 ours_cpu_q3 < <(cut -d' ' -f3 "$work/ours.startup" | quartiles)
    read -r minimal_cpu minimal_cpu_q1 minimal_cpu_q3 < <(cut -d' ' -f3 "$work/minimal.startup" | quartiles)
    local startup_ratio memory_ratio
    startup_ratio=$(ratio "$ours_ms" "$minimal_ms")
    memory_ratio=$(ratio "$ours_kib" "$minimal_kib")
    row "start-up to first frame, ms (median, IQR)" \
        "$(spread "$ours_ms" "$ours_q1" "$ours_q3")" \
        "$(spread "$minimal_ms" "$minimal_q1" "$minimal_q3")" \
        "$startup_ratio" "<= 1.15" "$(meets "$startup_ratio" "<=" 1.15)"
    # No goal: shown because the other programs on a shared machine stretch
    # it far less than the time to the first frame.
    row "CPU time, start-up and ${settle_ms} ms idle, ms (median, IQR)" \
        "$(spread "$ours_cpu" "$ours_cpu_q1" "$ours_cpu_q3")" \
        "$(spread "$minimal_cpu" "$minimal_cpu_q1" "$minimal_cpu_q3")" \
        "$(ratio "$ours_cpu" "$minimal_cpu")" "-" "-"
    row "peak resident memory, MiB (median)" \
        "$(mib "$ours_kib")" "$(mib "$minimal_kib")" \
        "$memory_ratio" "<= 1.2" "$(meets "$memory_ratio" "<=" 1.2)"

    # The floor: the empty window with one caption and one field, in the
    # "ours" column, against the empty window. No goal; it shows how much of
    # the gap is Qt's text stack, which any window with text pays.
    local text_ms text_q1 text_q3 text_kib
    read -r text_ms text_q1 text_q3 < <(cut -d' ' -f1 "$work/text.startup" | quartiles)
    read -r text_kib _ _ < <(cut -d' ' -f2 "$work/text.startup" | quartiles)
    row "floor (empty window + caption + field): start-up, ms" \
        "$(spread "$text_ms" "$text_q1" "$text_q3")" \
        "$(spread "$minimal_ms" "$minimal_q1" "$minimal_q3")" \
        "$(ratio "$text_ms" "$minimal_ms")" "-" "-"
    row "floor (empty window + caption + field): memory, MiB" \
        "$(mib "$text_kib")" "$(mib "$minimal_kib")" \
        "$(ratio "$text_kib" "$minimal_kib")" "-" "-"
}

# ddiff takes one reference date on its command line and reads the other
# dates from stdin; it cannot read pairs. So every pair in the input shares
# its start date, and ddiff is given that date as the reference and the same
# file as input, read with the format "%F;%F": it parses both dates of every
# line, as srokoved-cli does, the second one winning. One ddiff process then
# computes exactly the per-line difference of the pair, which is its fastest
# fair use. The end dates are random, so borrowing a month happens on about
# half of the lines, as it does with random start dates.
measure_batch() {
    local cli=$build/cli/srokoved-cli
    local ddiff=dateutils.ddiff
    local start=1950-01-15
    local input=$work/pairs.txt
    awk -v n="$lines" -v s="$start" 'BEGIN {
        srand(20100619)
        for (i = 0; i < n; i++)
            printf "%s;%04d-%02d-%02d\n", s, 1951 + int(rand() * 80), 1 + int(rand() * 12), 1 + int(rand() * 28)
    }' >"$input"

    run_cli() { LC_ALL=C "$cli" <"$input"; }
    run_ddiff() { "$ddiff" -i '%F;%F' -f '%Yy%mm%dd' "$start" <"$input"; }

    # Both must answer every line, or their speeds say nothing.
    local tool count
    for tool in run_cli run_ddiff; do
        count=$($tool 2>"$work/batch.err" | wc -l)
        if [[ $count != "$lines" || -s $work/batch.err ]]; then
            log "$tool answered $count of $lines lines: $(head -3 "$work/batch.err")"
            exit 1
        fi
    done

    # seconds taken by a run, output discarded
    time_run() {
        local began ended
        began=$(date +%s%N)
        "$1" >/dev/null
        ended=$(date +%s%N)
        awk -v b="$began" -v e="$ended" 'BEGIN { printf "%.4f\n", (e - b) / 1e9 }'
    }

    log "batch: $lines lines, $batch_runs runs of each tool, alternating"
    : >"$work/cli.batch"
    : >"$work/ddiff.batch"
    local i
    for ((i = 0; i < batch_runs; i++)); do
        if ((i % 2 == 0)); then
            time_run run_cli >>"$work/cli.batch"
            time_run run_ddiff >>"$work/ddiff.batch"
        else
            time_run run_ddiff >>"$work/ddiff.batch"
            time_run run_cli >>"$work/cli.batch"
        fi
    done

    local cli_seconds ddiff_seconds cli_rate ddiff_rate batch_ratio
    read -r cli_seconds _ _ < <(quartiles <"$work/cli.batch")
    read -r ddiff_seconds _ _ < <(quartiles <"$work/ddiff.batch")
    cli_rate=$(awk -v n="$lines" -v s="$cli_seconds" 'BEGIN { printf "%.0f", n / s }')
    ddiff_rate=$(awk -v n="$lines" -v s="$ddiff_seconds" 'BEGIN { printf "%.0f", n / s }')
    batch_ratio=$(ratio "$cli_rate" "$ddiff_rate")
    row "batch, lines/s (median; peer: ddiff)" "$cli_rate" "$ddiff_rate" "$batch_ratio" ">= 3" \
        "$(meets "$batch_ratio" ">=" 3)"
}

measure_engine() {
    log "engine: Google Benchmark and callgrind"
    "$build/bench/core_bench" --benchmark_filter='CalendarPeriod|ReadCoefficient|ReadDateField' \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
        2>/dev/null >"$work/engine.csv"
    local name nanoseconds
    while IFS=, read -r name _ _ nanoseconds _; do
        name=${name//\"/}
        row "${name%_median}, ns/call (median of 5)" "$(printf '%.1f' "$nanoseconds")" "-" "-" "-" "-"
    done < <(grep '_median"' "$work/engine.csv")

    local mode calls instructions
    for mode in unscaled scaled; do
        instructions=()
        for calls in "${callgrind_calls[@]}"; do
            valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
                "$build/bench/engine_calls/engine_calls" "$mode" "$calls" >/dev/null 2>&1
            instructions+=("$(awk '/^totals:/ { print $2 }' "$work/callgrind.out")")
        done
        row "CalendarPeriod $mode, instructions/call (callgrind)" \
            "$(awk -v a="${instructions[0]}" -v b="${instructions[1]}" \
                -v n="${callgrind_calls[0]}" -v m="${callgrind_calls[1]}" 'BEGIN { printf "%.0f", (b - a) / (m - n) }')" \
            "-" "-" "-" "-"
    done
}

print_table() {
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(awk '/^MemTotal:/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo) memory"
    echo "ours: srokoved / srokoved-cli; peer: empty Qt window (start-up, memory), dateutils ddiff (batch)"
    {
        printf 'measurement\tours\tpeer\tratio\tgoal\tmet?\n'
        printf '%s\n' "${rows[@]}"
    } | awk -F'\t' '
        { for (c = 1; c <= NF; c++) { cell[NR, c] = $c; if (length($c) > width[c]) width[c] = length($c) } }
        END {
            for (r = 1; r <= NR; r++) {
                line = ""
                for (c = 1; c <= 6; c++) line = line sprintf("| %-" width[c] "s ", cell[r, c])
                print line "|"
                if (r == 1) {
                    line = ""
                    for (c = 1; c <= 6; c++) { dashes = sprintf("%" width[c] + 2 "s", ""); gsub(/ /, "-", dashes); line = line "|" dashes }
                    print line "|"
                }
            }
        }'
}

install_tools
build_programs
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [[ $parts == *" window "* ]]; then
    start_display
    measure_window
fi
[[ $parts == *" batch "* ]] && measure_batch
[[ $parts == *" engine "* ]] && measure_engine
print_table
