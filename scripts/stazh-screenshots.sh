#!/usr/bin/env bash
# The period-list window's pictures for the README, taken under Xvfb:
# docs/stazh.png with the example list, docs/stazh-sheet.png the first page
# of its calculation sheet as PDF, docs/screenshots/person-chooser.png the
# chooser a staff table opens with, a search typed.
# Usage: scripts/stazh-screenshots.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/need-packages.sh xvfb xdotool imagemagick poppler-utils fonts-liberation
build=${1:-build/release}
program=$build/app/srokoved-stazh
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))

# -noreset: a server resetting after its last client left refuses
# connections meanwhile, such as the next window's.
Xvfb "$display" -noreset -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [[ -n $app ]] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Qt takes the language from the environment even where the C library has
# no such locale installed.
export DISPLAY=$display LANG=ru_RU.UTF-8
# Settings of its own, so the options are the defaults.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
sleep 1

"$program" docs/stazh-example.csv &
app=$!
# Found by class: the title holds Cyrillic, which xdotool does not match
# outside a UTF-8 locale.
window=$(xdotool search --sync --onlyvisible --limit 1 --class "^srokoved$")
sleep 1
# The organisation typed once, as a clerk would: Ctrl+Tab leaves the table
# for ФИО, Tab goes on to «Организация», Shift+Tab twice comes back.
xdotool key --window "$window" ctrl+Tab Tab
xdotool type --window "$window" --delay 100 "ГБУ «Центр кадрового учёта»"
xdotool key --window "$window" shift+Tab shift+Tab
sleep 0.3
# The fourth row overlaps the third: its mark shows in the status line.
xdotool key --window "$window" Down Down Down
sleep 0.5
import -window "$window" docs/stazh.png

# The PDF through the window's own export: its file dialog takes a path.
# With no window manager the keys go where the pointer and the input focus
# are, and a shortcut needs real key events rather than sent ones.
xdotool mousemove 400 300
xdotool windowfocus "$window" || true
xdotool key ctrl+shift+e
sleep 1.5
xdotool key ctrl+a
xdotool type --delay 20 "$work/sheet.pdf"
xdotool key Return
for _ in $(seq 50); do [[ -s $work/sheet.pdf ]] && break; sleep 0.1; done
sleep 0.5
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/sheet.pdf" docs/stazh-sheet
kill "$app"
wait "$app" 2>/dev/null || true

# A staff table: the chooser comes up over the window before any list is
# loaded. Without a window manager it stands where the window is, so the
# picture is the screen cut to the window.
"$program" docs/staff-example.csv &
app=$!
window=$(xdotool search --sync --onlyvisible --limit 1 --class "^srokoved$")
sleep 1.5
xdotool type --delay 60 "иван"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p docs/screenshots
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/screenshots/person-chooser.png
echo "docs/stazh.png, docs/stazh-sheet.png and docs/screenshots/person-chooser.png written"
