#!/usr/bin/env bash
# Tries the Debian package as a user would on a clean Debian 12. The package
# must pass lintian, AppStream and desktop-entry validation; apt alone
# installs it into a fresh minimal root; there srokoved-cli answers a sample
# and each window program, started by its menu entry's command under Xvfb,
# shows its caption; then a purge leaves no file of ours behind.
# Prints the seconds each step took. Run as root.
#
#   bash scripts/package-install-test.sh [PACKAGE.deb]   (default: build it)
#
# The bare root debootstrap makes is kept as build/debian-root/bookworm-minbase.tar
# (.ci/run makes it anew for each run), so a second run starts from it in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-root.sh
bash scripts/need-packages.sh lintian appstream desktop-file-utils xvfb xdotool

work=$PWD/build/package-test
tarball=$PWD/build/debian-root/bookworm-minbase.tar
root=""
contents=$work/contents
mkdir -p "$work"

step_started=$SECONDS
step_done() {
    echo "package-install-test: $1: $((SECONDS - step_started)) s"
    step_started=$SECONDS
}
fail() {
    echo "package-install-test: $*" >&2
    exit 1
}

# --- the package -------------------------------------------------------------
if (($# == 0)); then
    bash scripts/package.sh
    debs=(build/package/srokoved_*_amd64.deb)
    ((${#debs[@]} == 1)) || fail "expected one package, found: ${debs[*]}"
    set -- "${debs[0]}"
    step_done "build"
fi
if (($# != 1)) || [[ ! -f $1 ]]; then fail "no such package: $*"; fi
deb=$(realpath "$1")

lintian --fail-on error,warning --display-info "$deb"
rm -rf "$contents"
dpkg-deb -x "$deb" "$contents"
appstreamcli validate-tree --no-net --strict "$contents"
desktop_entries=("$contents"/usr/share/applications/*.desktop)
for entry in "${desktop_entries[@]}"; do
    desktop-file-validate "$entry"
done
# The software centre's entry launches exactly the package's menu entries
# (validate-tree does not look for the files its launchables name).
launchables=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
              "$contents"/usr/share/metainfo/*.metainfo.xml | sort)
entry_names=$(printf '%s\n' "${desktop_entries[@]##*/}" | sort)
[[ $launchables == "$entry_names" ]] ||
    fail "the AppStream launchables ($launchables) are not the menu entries ($entry_names)"
step_done "lintian and validation"

# --- a fresh Debian 12 root --------------------------------------------------
xvfb_pid=""
program_pid=""
clean_up() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [[ -n $root ]]; then debian_root_close "$root"; fi
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

[[ -f $tarball ]] || debian_root_make_tarball "$tarball"
root=$(mktemp -d /var/tmp/srokoved-root.XXXXXX)
debian_root_open "$root" "$tarball" 2g
step_done "fresh root"

in_root() {
    in_debian_root "$root" / "$@"
}
# Everything but what apt, dpkg and the kernel keep changing by themselves,
# and the home folder, where the programs may keep the user's settings (a
# purge leaves those, as it should).
list_files() {
    in_root find / -xdev \( -path /proc -o -path /tmp -o -path /run -o -path /root -o -path /var/cache \
        -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log \) -prune -o -print | sort
}
list_files > "$work/files-before"

cp "$deb" "$root/tmp/"
in_root apt-get update -q
# Without recommends: what the package depends on must be enough.
in_root apt-get install -y -q --no-install-recommends "/tmp/${deb##*/}"
step_done "apt-get install"

# --- the programs ------------------------------------------------------------
answer=$(in_root srokoved-cli 2010-01-15 2011-03-20 1.5)
[[ $answer == "01л09м08д" ]] || fail "srokoved-cli 2010-01-15 2011-03-20 1.5 printed '$answer'"
total=$(printf '2010-01-15;2011-03-20\n2010-01-01;2010-02-01;1.5\n' | in_root srokoved-cli --total | tail -n 1)
[[ $total == "Итого;01л03м20д" ]] || fail "srokoved-cli --total ended with '$total'"
in_root bash -c 'source /usr/share/bash-completion/completions/srokoved-cli && complete -p srokoved-cli' >/dev/null ||
    fail "the bash completion for srokoved-cli does not load"

# -displayfd: the server picks a free display, so other users' servers on
# this machine are never touched. -noreset: a server resetting after its
# last client left refuses connections meanwhile, such as the next window's.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -noreset -screen 0 1024x768x24 -nolisten tcp &
xvfb_pid=$!
exec {display_fd}>&-
for _ in {1..100}; do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
display=:$(<"$work/display")

# The caption each window begins with, by desktop entry.
declare -A caption=(
    [srokoved.desktop]="Сроковед. "
    [srokoved-stazh.desktop]="Стаж по периодам"
)
visible_window_of() {
    DISPLAY=$display xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true
}
for entry in "${desktop_entries[@]}"; do
    name=${entry##*/}
    [[ -n ${caption[$name]:-} ]] || fail "$name: add the caption its window shows to this script"
    # The command as the menu runs it, without file arguments (%f, %F, %u, %U).
    command=$(grep -m 1 '^Exec=' "$entry" | sed 's/^Exec=//; s/ *%[fFuU]//g')
    # shellcheck disable=SC2086  # the command's words
    chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" $command &
    program_pid=$!
    window=""
    for _ in {1..150}; do
        kill -0 "$program_pid" 2>/dev/null || fail "$name: '$command' ended before showing a window"
        window=$(visible_window_of "$program_pid")
        [[ -n $window ]] && break
        sleep 0.2
    done
    [[ -n $window ]] || fail "$name: no window within 30 s"
    title=$(DISPLAY=$display xdotool getwindowname "$window")
    [[ $title == "${caption[$name]}"* ]] || fail "$name: the window's caption is '$title'"
    echo "package-install-test: $name shows '$title'"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
done
step_done "programs"

# --- purge -------------------------------------------------------------------
in_root apt-get purge -y -q --autoremove srokoved
list_files > "$work/files-after"
left=$(comm -13 "$work/files-before" "$work/files-after")
[[ -z $left ]] || fail "left after the purge:"$'\n'"$left"
step_done "purge"
