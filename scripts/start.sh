#!/usr/bin/env bash
# Installs the dependencies, builds the window alone (not the tests or the
# benchmarks, which a first start does not need) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target srokoved -j"$(nproc)"
exec build/release/app/srokoved
