#!/usr/bin/env bash
# The Windows window as an office gets it: under wine and Xvfb the installer
# installs silently, the Start menu shortcut starts the window, xdotool types
# two dates and a coefficient and presses "=", the result field is read back
# through the clipboard, the reversed-dates warning is seen, and the silent
# uninstall leaves no file. Uses the mingw build that scripts/cross-check.sh
# makes (built here when missing).
#
# Usage: scripts/windows-window-test.sh [SCREENSHOT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
shots=${1:-}
bash scripts/need-packages.sh wine wine64 xvfb xdotool xclip fonts-dejavu-core
[[ -n $shots ]] && bash scripts/need-packages.sh imagemagick
bash scripts/package-msi.sh > /dev/null
msi=$(ls build/mingw/srokoved-*.msi)

export WINEDEBUG=-all WINEPREFIX=$PWD/build/mingw/window-test-prefix
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# -noreset: a server resetting after its last client left refuses
# connections meanwhile, such as the window's after the installer's.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

fail() {
    echo "windows window test: $*" >&2
    exit 1
}
step() { echo "windows window test: $*"; }

wineserver -p </dev/null >/dev/null 2>&1
wine wineboot --init </dev/null >/dev/null 2>&1
# The test prefix only: wine 8 crashes laying out such text as 01л09м08д in
# Liberation Sans, where the usual interface fonts lead; DejaVu Sans is
# safe. The Russian regional settings are the user's own, as in an office.
cat > "$work/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"MS Sans Serif"="DejaVu Sans"
"Microsoft Sans Serif"="DejaVu Sans"
"MS Shell Dlg"="DejaVu Sans"
"MS Shell Dlg 2"="DejaVu Sans"
"Tahoma"="DejaVu Sans"
"Segoe UI"="DejaVu Sans"
"Arial"="DejaVu Sans"

[HKEY_CURRENT_USER\Control Panel\International]
"sShortDate"="dd.MM.yyyy"
"sDate"="."
"sDecimal"=","
"iFirstDayOfWeek"="0"
REG
wine regedit "$work/settings.reg" </dev/null >/dev/null 2>&1

step "installing $(basename "$msi") silently"
wine msiexec /i "$(winepath -w "$msi")" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /i failed"
installed="$WINEPREFIX/drive_c/Program Files/Srokoved"
for file in srokoved.exe srokoved-cli.exe srokoved.ico; do
    [[ -f $installed/$file ]] || fail "$file is not installed"
done
shortcut=$(find "$WINEPREFIX/drive_c" -name 'Сроковед.lnk' | head -1)
[[ -n $shortcut ]] || fail "no Start menu shortcut «Сроковед»"

step "starting the window from its shortcut"
# Wine's trace of its message boxes tells what a box says.
WINEDEBUG=-all,trace+msgbox wine start /unix "$shortcut" </dev/null >/dev/null 2>"$work/trace" &
caption="Сроковед. 1.0  srokoved.example.org"
window=$(timeout 60 xdotool search --sync --name "^$caption\$" | head -1) || fail "no window captioned «$caption»"
sleep 2

# The result field, read as the user would copy it: Shift+Tab from the
# coefficient selects it whole.
read_result() {
    xdotool key --window "$window" shift+Tab ctrl+c
    sleep 0.5
    xclip -o -selection clipboard
}
press_equals() {
    # "=" at its designed place, 188,130 49×33 in the client area.
    xdotool mousemove --window "$window" 212 146 click 1
    sleep 1
}

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 40 "15012010"
xdotool key Tab
xdotool type --delay 40 "20032011"
xdotool key Tab Tab
xdotool type --delay 40 "1,5"
press_equals
[[ -n $shots ]] && import -window "$window" "$shots/windows-window.png"
result=$(read_result)
[[ $result == "01л09м08д" ]] || fail "the result field reads «$result», not «01л09м08д»"
step "15.01.2010 – 20.03.2011 × 1,5 gives $result"

# Reversed dates: Tab from the result field to the coefficient and on to
# the start date, whose text each entry selects whole.
xdotool key Tab Tab
xdotool type --delay 40 "20032011"
xdotool key Tab
xdotool type --delay 40 "15012010"
press_equals
box=$(timeout 20 xdotool search --sync --name "^Сроковед\. 1\.0\$" | head -1) || fail "no warning box"
sleep 0.5
warning=$(grep -a 'msgbox:MSGBOX_OnInit' "$work/trace" | tail -1 |
    perl -CS -pe 's/\\([0-9a-f]{4})/chr(hex($1))/ge')
[[ $warning == *'"Конечная дата не может быть раньше чем начальная!!"'* ]] ||
    fail "the box says $warning"
[[ -n $shots ]] && import -window "$box" "$shots/windows-warning.png"
gone() {
    for _ in $(seq 50); do
        xdotool search --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
gone "^Сроковед\. 1\.0\$" || fail "the warning box does not close with Enter"
step "reversed dates bring up the warning"
# Closed as from its close box (taskkill without /f sends WM_CLOSE), so
# that nothing holds the files.
wine taskkill /im srokoved.exe </dev/null >/dev/null 2>&1 || true
gone "^$caption\$" || fail "the window does not close"

step "uninstalling silently"
wine msiexec /x "$(winepath -w "$msi")" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /x failed"
[[ ! -e $installed ]] || fail "files are left in Program Files: $(ls -R "$installed")"
[[ -z $(find "$WINEPREFIX/drive_c" -name 'Сроковед.lnk') ]] || fail "the shortcut is left"
step "passed"
