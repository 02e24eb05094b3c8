# shellcheck shell=bash
# Sourced by the command-line benchmarks with their arguments: sets $root,
# the checkout, and $cli, the program under test (the first argument, or
# the release build's), and stops with status 2 when it is not there.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${1:-$root/build/release/cli/srokoved-cli}
if [[ ! -x $cli ]]; then
    echo "srokoved-cli not found at $cli; build it or pass its path" >&2
    exit 2
fi
