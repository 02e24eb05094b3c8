# A fresh minimal Debian 12 root, as a new user's machine starts: made once by
# debootstrap and kept as a tarball, then unpacked on a tmpfs for each use.
# Sourced by .ci/run and scripts/package-install-test.sh (as root).
#
#   debian_root_make_tarball TARBALL     debootstrap a bare root into TARBALL
#   debian_root_open ROOT TARBALL SIZE   unpack it on a tmpfs of SIZE at ROOT
#   debian_root_bind ROOT DIR            DIR at the same path inside ROOT
#   in_debian_root ROOT DIR COMMAND...   run COMMAND in ROOT from DIR
#   debian_root_close ROOT               unmount everything, then remove ROOT
#
# Downloaded packages are kept in $SROKOVED_APT_CACHE (default
# /var/cache/srokoved-apt) between runs: apt still chooses every package
# itself, the cache only saves fetching it again.

debian_root_apt_cache=${SROKOVED_APT_CACHE:-/var/cache/srokoved-apt}

debian_root_make_tarball() {
    local tarball=$1
    local scratch
    bash "$(dirname "${BASH_SOURCE[0]}")/need-packages.sh" debootstrap
    mkdir -p "$(dirname "$tarball")" "$debian_root_apt_cache"
    scratch=$(mktemp -d /var/tmp/srokoved-debootstrap.XXXXXX)
    # The same mirror as the host's apt, which is known to answer here.
    local mirror
    # shellcheck disable=SC2016  # apt's own $(FIELD) placeholders
    mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
             awk '$2 == "bookworm" && !found { print $1; found = 1 }')
    # dpkg's syncs cost nothing on a tmpfs.
    mount -t tmpfs -o size=2g,mode=0755 srokoved-debootstrap "$scratch"
    if debootstrap --variant=minbase --cache-dir="$debian_root_apt_cache" \
            bookworm "$scratch" "${mirror:-http://deb.debian.org/debian/}" &&
       tar -C "$scratch" -cpf "$tarball.part" .; then
        mv "$tarball.part" "$tarball"
    fi
    debian_root_close "$scratch"
    [[ -f $tarball ]]
}

debian_root_open() {
    local root=$1 tarball=$2 size=$3
    mkdir -p "$root"
    mount -t tmpfs -o "size=$size,mode=0755" srokoved-debian-root "$root"
    tar -C "$root" -xpf "$tarball"

    # apt in the root uses the host's sources, keys and settings.
    rm -f "$root/etc/apt/sources.list"
    local file dir
    shopt -s nullglob
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        if [[ -e $file ]]; then cp "$file" "$root$file"; fi
    done
    shopt -u nullglob
    for dir in /etc/apt/trusted.gpg.d /etc/apt/keyrings /usr/share/keyrings; do
        if [[ -d $dir ]]; then
            mkdir -p "$root$dir"
            cp -rn "$dir/." "$root$dir/"
        fi
    done
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # A root thrown away after the run needs no syncs.
    echo force-unsafe-io > "$root/etc/dpkg/dpkg.cfg.d/srokoved-unsafe-io"

    mount -t proc proc "$root/proc"
    # A minimal /dev: the few character devices programs open, no disks.
    mount -t tmpfs -o size=64m,mode=0755 srokoved-dev "$root/dev"
    local device
    for device in null zero full random urandom tty; do
        touch "$root/dev/$device"
        mount --bind "/dev/$device" "$root/dev/$device"
    done
    mkdir "$root/dev/shm" "$root/dev/pts"
    mount -t tmpfs -o mode=1777 srokoved-shm "$root/dev/shm"
    # Terminals of its own (dpkg logs through one), none of the host's.
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 srokoved-pts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"
    ln -s /proc/self/fd/1 "$root/dev/stdout"
    ln -s /proc/self/fd/2 "$root/dev/stderr"

    mkdir -p "$debian_root_apt_cache/partial"
    mount --bind "$debian_root_apt_cache" "$root/var/cache/apt/archives"
    chroot "$root" chown _apt:root /var/cache/apt/archives/partial
}

debian_root_bind() {
    local root=$1 dir=$2
    mkdir -p "$root$dir"
    mount --bind "$dir" "$root$dir"
}

in_debian_root() {
    local root=$1 dir=$2
    shift 2
    chroot "$root" /usr/bin/env -i -C "$dir" PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# Whatever is mounted at or below a path, deepest first.
debian_root_mounts() {
    # /proc/mounts writes a blank in a path as \040.
    awk -v root="${1// /\\040}" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/mounts | sort -r
}

debian_root_close() {
    local root=$1
    [[ -d $root ]] || return 0
    if [[ -n $(debian_root_mounts "$root") ]]; then
        umount -R "$root" || true
    fi
    # Removing files through a mount left behind would delete the host's own.
    local left
    left=$(debian_root_mounts "$root")
    if [[ -n $left ]]; then
        echo "debian-root: still mounted, so $root is kept:"$'\n'"$left" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}
