#!/usr/bin/env bash
# Builds the Debian package build/package/srokoved_<version>_amd64.deb (as
# root on Debian 12: installs the build dependencies first). Install it with
#   apt-get install ./build/package/srokoved_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
rm -f build/package/srokoved_*.deb
cmake --preset package
cmake --build --preset package -j"$(nproc)"
ls build/package/srokoved_*_amd64.deb
