#!/usr/bin/env bash
# Runs the accessibility tree check in a display and a session bus of its
# own. Exits 77 (skipped) with the reason when either cannot be had.
# Usage: run-accessibility-tree-test.sh MAIN_PROGRAM STAZH_PROGRAM
set -uo pipefail
here=$(dirname "$0")
for tool in Xvfb dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
dbus-run-session -- true 2>/dev/null || { echo "SKIP: no session bus can be started"; exit 77; }

work=$(mktemp -d)
# -displayfd: Xvfb picks a free display itself, so parallel runs do not
# race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "SKIP: Xvfb did not start"; exit 77; }
# The X platform: the offscreen one the other window tests use has no
# accessibility bridge.
export DISPLAY=:$(head -n1 "$work/display") XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree_test.py" "$1" "$2" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2)
