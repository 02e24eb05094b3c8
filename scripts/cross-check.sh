#!/usr/bin/env bash
# The other platforms: cross-builds core, the CLI and their tests for aarch64
# Linux and for Windows (mingw-w64), runs those tests under qemu-user and
# wine, then requires the aarch64, Windows and x86-64 srokoved-cli to give
# byte for byte the same output on the same million lines.
#
# Usage: scripts/cross-check.sh        (LINES=n changes the size)
# The x86-64 srokoved-cli is the release preset's, brought up to date here.
set -euo pipefail
cd "$(dirname "$0")/.."

# Target libraries (ICU, GoogleTest) come from Debian's arm64 packages.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    if ((EUID != 0)); then
        echo "the arm64 architecture is not enabled (dpkg --add-architecture arm64 as root)" >&2
        exit 2
    fi
    dpkg --add-architecture arm64
    apt-get update
fi
# install-deps.sh for the x86-64 srokoved-cli the others are compared with.
bash scripts/install-deps.sh
bash scripts/need-packages.sh \
    googletest \
    g++-aarch64-linux-gnu qemu-user libicu-dev:arm64 libgtest-dev:arm64 \
    g++-mingw-w64-x86-64-posix wine wine64

lines=${LINES:-1000000}
work=$(mktemp -d)
# One wine server for the whole run, started here with its output going
# nowhere. Left to themselves, the programs start a server when none runs and
# it stops a few seconds after the last one: a test that starts it hands it
# ctest's output pipe, which then stays open, and a test that connects while
# it is stopping fails ("recvmsg: Connection reset by peer").
export WINEDEBUG=-all WINEPREFIX=$PWD/build/mingw/wine-prefix
stop_wine() { wineserver -k 2>/dev/null || true; }
trap 'stop_wine; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot --init </dev/null >/dev/null 2>&1

for preset in aarch64 mingw; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j"$(nproc)"
    ctest --preset "$preset" -j"$(nproc)"
done

[[ -f build/release/CMakeCache.txt ]] || cmake --preset release
cmake --build --preset release --target srokoved-cli -j"$(nproc)"
native=build/release/cli/srokoved-cli

# The same answers everywhere. ISO dates and a decimal point read alike in
# every locale; the C locale keeps the machine's own settings out of it.
bash bench/batch_lines.sh "$lines" > "$work/input"
run() {
    local name=$1
    shift
    local start=$SECONDS status=0
    LC_ALL=C "$@" < "$work/input" > "$work/$name.out" 2> "$work/$name.err" || status=$?
    echo "$status" > "$work/$name.status"
    echo "$name: $lines lines in $((SECONDS - start)) s, exit status $status"
}
run x86-64 "$native"
run aarch64 qemu-aarch64 build/aarch64/cli/srokoved-cli
run windows wine build/mingw/cli/srokoved-cli.exe

status=0
for name in aarch64 windows; do
    for part in out err status; do
        if ! cmp "$work/x86-64.$part" "$work/$name.$part"; then
            echo "$name srokoved-cli differs from the x86-64 one ($part)" >&2
            status=1
        fi
    done
done
((status == 0)) && echo "x86-64, aarch64 and Windows give identical output on $lines lines"
exit $status
