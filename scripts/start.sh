#!/usr/bin/env bash
# Installs the dependencies, builds the two window programs (the main window
# starts the period-list one from its panel menu; not the tests or the
# benchmarks, which a first start does not need) and starts the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target srokoved srokoved-stazh -j"$(nproc)"
program=build/release/app/srokoved
# A window needs a screen: without one Qt stops the program outright.
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    cat >&2 <<END
Сроковед собран: $program
Окну нужен экран, а его нет (не заданы DISPLAY и WAYLAND_DISPLAY). Запустите
программу из графического сеанса, задайте DISPLAY (например, DISPLAY=:0) или
запустите её на виртуальном экране: xvfb-run -a $program
(пакет xvfb).

Srokoved is built: $program
A window needs a display and there is none (DISPLAY and WAYLAND_DISPLAY are
unset). Start it from a desktop session, set DISPLAY (e.g. DISPLAY=:0), or
run it on a virtual screen: xvfb-run -a $program (package xvfb).
END
    exit 1
fi
exec "$program"
