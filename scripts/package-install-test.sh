#!/usr/bin/env bash
# Builds the Debian package and tries it as a user would on a clean Debian 12.
# The package must pass lintian, AppStream and desktop-entry validation; apt
# alone installs it into a fresh minimal root; there srokoved-cli answers a
# sample and each window program, started by its menu entry's command under
# Xvfb, shows its caption; then a purge leaves no file of ours behind.
# Prints the seconds each step took. Run as root.
#
# The fresh root lives on a tmpfs (dpkg's syncs cost nothing there), and a
# copy of the bare root just made by debootstrap is kept in
# build/package-test/ so that a second run starts from it in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/need-packages.sh debootstrap lintian appstream desktop-file-utils xvfb xdotool

work=$PWD/build/package-test
root=$work/root
bare_root_copy=$work/bookworm-minbase-root.tar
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
bash scripts/package.sh
debs=(build/package/srokoved_*_amd64.deb)
((${#debs[@]} == 1)) || fail "expected one package, found: ${debs[*]}"
deb=$PWD/${debs[0]}
step_done "build"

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
unmount_root() {
    if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
    if mountpoint -q "$root"; then umount "$root"; fi
}
clean_up() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    unmount_root
}
trap clean_up EXIT

unmount_root   # left by a run that was killed
mkdir -p "$root"
mount -t tmpfs -o size=2g,mode=0755 srokoved-package-test "$root"
if [[ -f $bare_root_copy ]]; then
    tar -C "$root" -xpf "$bare_root_copy"
else
    # shellcheck disable=SC2016  # apt's own $(FIELD) placeholders
    mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
             awk '$2 == "bookworm" && !found { print $1; found = 1 }')
    debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian/}"
    tar -C "$root" -cpf "$bare_root_copy.part" . && mv "$bare_root_copy.part" "$bare_root_copy"
fi
step_done "fresh root"

# apt in the root uses the host's sources and their keys.
rm -f "$root/etc/apt/sources.list"
shopt -s nullglob
for sources in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [[ -e $sources ]]; then cp "$sources" "$root$sources"; fi
done
shopt -u nullglob
for keys in /etc/apt/trusted.gpg.d /etc/apt/keyrings /usr/share/keyrings; do
    if [[ -d $keys ]]; then
        mkdir -p "$root$keys"
        cp -rn "$keys/." "$root$keys/"
    fi
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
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
# this machine are never touched.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp &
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
