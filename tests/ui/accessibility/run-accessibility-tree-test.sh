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

source "$here/../virtual-display.sh"

work=$(mktemp -d)
virtual_display_pid=
trap '[[ -n $virtual_display_pid ]] && kill $virtual_display_pid 2>/dev/null; rm -rf "$work"' EXIT
virtual_display_start "$work" || { echo "SKIP: Xvfb did not start"; exit 77; }
# The X platform: the offscreen one the other window tests use has no
# accessibility bridge.
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree_test.py" "$1" "$2" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2)
