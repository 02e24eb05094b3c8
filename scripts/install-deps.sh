#!/usr/bin/env bash
# Installs everything needed to build, test and run on Debian 12 (as root).
set -euo pipefail
bash "$(dirname "$0")/need-packages.sh" \
  g++ cmake make pkg-config \
  libgtest-dev libbenchmark-dev libicu-dev \
  libmpfr-dev \
  qt6-base-dev qt6-base-dev-tools libgl-dev \
  fonts-liberation
