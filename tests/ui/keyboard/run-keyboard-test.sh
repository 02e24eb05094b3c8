#!/usr/bin/env bash
# Drives the period list with the X server's own keyboard, where the
# platform's key events matter and QTest's do not reach: Ctrl still held
# after Ctrl+V, Tab through the table. Each check
# reads the list back through the clipboard, as a user would see it pasted.
# Exits 77 (skipped) with the reason when a display or a tool is missing.
# Usage: run-keyboard-test.sh STAZH_PROGRAM
set -uo pipefail
stazh_program=$1
for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/../virtual-display.sh"

work=$(mktemp -d)
virtual_display_pid=
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    [[ -n $virtual_display_pid ]] && kill "$virtual_display_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
virtual_display_start "$work" || { echo "SKIP: Xvfb did not start"; exit 77; }
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
export QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8 LC_ALL=
# The X keyboard library copies key names with strndup beyond their last
# byte, which is allowed but which a sanitizer's strict string checks stop.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The shown window of the program with process id $1; empty after 10 s or
# once the program has ended.
# Found by process, not by its Russian title: without the Russian locale
# installed, xdotool cannot convert the title to compare it.
window_of() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1)
        [[ -n $found ]] && { echo "$found"; return; }
        kill -0 "$1" 2>/dev/null || return
        sleep 0.1
    done
}

# Starts the period list (with a file, if given) and clicks into the table,
# which gives it the keyboard: there is no window manager to do so. What the
# program printed is shown when its window does not come.
start_list() {
    "$stazh_program" "$@" 2>"$work/list.err" &
    pids+=($!)
    list=$(window_of "${pids[-1]}")
    [[ -n $list ]] || { fail "the period list did not show; it printed:"$'\n'"$(cat "$work/list.err")"; return 1; }
    xdotool mousemove --window "$list" 300 300 click 1
    sleep 0.3
}

stop_list() {
    kill "${pids[-1]}" 2>/dev/null
    wait "${pids[-1]}" 2>/dev/null
    unset 'pids[-1]'
}

# The whole list as Ctrl+A, Ctrl+C give it, without the header and total.
copied_rows() {
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -selection clipboard -o 2>/dev/null | tr -d '\r' | sed '1d;$d'
}

expect_rows() {
    local what=$1 expected=$2 actual
    actual=$(copied_rows)
    [[ $actual == "$expected" ]] || fail "$what: rows are"$'\n'"$actual"$'\n'"expected"$'\n'"$expected"
}

# Ctrl still held after the paste: Delete takes the pasted rows alone.
printf 'Начало;Конец;Примечание\n01.01.2000;31.12.2000;старая\n' >"$work/old.csv"
if start_list "$work/old.csv"; then
    printf '01.01.2001\t31.12.2001\tпервая\n01.01.2002\t31.12.2002\tвторая\n' | xclip -selection clipboard -i
    xdotool key ctrl+Home
    xdotool keydown ctrl key v
    sleep 0.3
    xdotool keyup ctrl
    xdotool key Delete
    expect_rows "Delete after Ctrl+V" $'01.01.2000\t31.12.2000\t1,0\tстарая\t01л00м00д'
    stop_list
fi

# Tab passes over «Стаж», and past the last cell adds a row to type in.
if start_list; then
    xdotool type --delay 30 01092005
    xdotool key Tab
    xdotool type --delay 30 31082010
    xdotool key Tab Tab Tab
    # Letters of the keymap: xdotool types others by remapping a key on the
    # fly, which drops letters on a busy machine.
    xdotool type --delay 30 school
    xdotool key Tab
    xdotool type --delay 30 1.9.2010
    xdotool key Tab
    xdotool type --delay 30 31.8.2011
    xdotool key Return Escape
    expect_rows "typing with Tab" \
        $'01.09.2005\t31.08.2010\t1,0\tschool\t05л00м00д\n01.09.2010\t31.08.2011\t1,0\t\t01л00м00д'
    stop_list
fi

[[ $failures -eq 0 ]] && echo "PASS"
exit $((failures > 0))
