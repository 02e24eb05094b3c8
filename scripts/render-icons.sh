#!/usr/bin/env bash
# Renders the icon's PNG sizes for the desktop's icon theme from
# app/srokoved.svg into packaging/icons/. Run it after changing the SVG and
# commit the result: the build then needs no SVG renderer, and the package
# holds the same bytes whichever renderer version a machine has. 32×32 is not
# rendered: app/srokoved.png is drawn by hand to the pixel at that size.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/need-packages.sh librsvg2-bin
for size in 16 22 24 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" app/srokoved.svg \
        --output "packaging/icons/srokoved-$size.png"
done
# The Windows program's icon: the same pictures in one .ico, 32×32 the
# hand-drawn one.
bash scripts/need-packages.sh imagemagick
convert packaging/icons/srokoved-16.png app/srokoved.png packaging/icons/srokoved-48.png \
    packaging/icons/srokoved-256.png win/srokoved.ico
