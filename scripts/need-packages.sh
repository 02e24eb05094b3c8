#!/usr/bin/env bash
# Installs the named Debian packages that are missing (apt-get update only
# when something is); every script that needs packages goes through here.
# Usage: scripts/need-packages.sh PACKAGE...
set -euo pipefail
missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0
if ((EUID != 0)); then
    echo "missing Debian packages: ${missing[*]} (apt-get install them as root)" >&2
    exit 2
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
