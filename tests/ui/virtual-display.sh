# shellcheck shell=bash
# A virtual X display for the tests that need a real one; sourced.
#
#   virtual_display_start DIR   start Xvfb and export DISPLAY; status 1 when
#                               the server has not started within 5 s
#   $virtual_display_pid        the server's process, for the caller to stop
#
# -displayfd: the server picks a free display itself, so parallel runs do not
# race for one.
# -noreset: otherwise the server resets each time its last client leaves and
# refuses connections while it does, and a window starting then ends at once
# ("could not connect to display"). A test often has no client at all for a
# moment: between one window and the next, or while a window is still
# starting and the xdotool search that looks for it has just left.
virtual_display_start() {
    local dir=$1
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
    # shellcheck disable=SC2034  # read by the sourcing script
    virtual_display_pid=$!
    for _ in $(seq 50); do
        [[ -s $dir/display ]] && break
        sleep 0.1
    done
    [[ -s $dir/display ]] || return 1
    DISPLAY=:$(head -n1 "$dir/display")
    export DISPLAY
}
