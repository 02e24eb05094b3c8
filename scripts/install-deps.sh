#!/usr/bin/env bash
# Installs everything needed to build, test and run on Debian 12 (as root).
# .ci/run runs this, and nothing else, in a fresh minimal root before the
# build, and packages come without their recommends: a package missing here
# fails CI with the compiler's or the linker's own message. Name a library's
# link-time needs too when its development package does not depend on them.
set -euo pipefail
packages=(
    # build tools
    g++ cmake make pkg-config
    # the command line's locale data
    libicu-dev
    # the system's locale definitions (localedef, locale-gen)
    locales
    # the windows, Qt's own texts in Russian, and the font that stands in
    # for the windows' design font
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n fonts-liberation
    # XLSX export: libxlsxwriter's pkg-config file asks for -lz, which its
    # development package does not bring
    libxlsxwriter-dev zlib1g-dev
    # workbooks in: XLSX and ODS (zip and XML), XLS
    libzip-dev libexpat1-dev libfreexl-dev
    # tests and benchmarks
    libgtest-dev libbenchmark-dev libmpfr-dev unzip poppler-utils
    # the accessibility tree test: a display, a session bus, the
    # accessibility bus and its Python bindings
    xvfb dbus-daemon at-spi2-core python3-pyatspi
    # the keyboard test: keys and the clipboard as the X server has them
    xdotool xclip
    # the package
    dpkg-dev file
)
bash "$(dirname "$0")/need-packages.sh" "${packages[@]}"
