#!/usr/bin/env bash
# Installs everything needed to build, test and run on Debian 12 (as root).
set -euo pipefail
bash "$(dirname "$0")/need-packages.sh" \
  g++ cmake make pkg-config \
  libgtest-dev libbenchmark-dev libicu-dev \
  libmpfr-dev \
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n \
  fonts-liberation \
  libxlsxwriter-dev unzip poppler-utils \
  libzip-dev libexpat1-dev libfreexl-dev zlib1g-dev locales \
  dpkg-dev file
