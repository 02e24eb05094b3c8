#!/usr/bin/env bash
# Builds the libFuzzer targets (clang with AddressSanitizer and UBSan, no
# window) and runs each one for a bounded time on a scratch copy of its seed
# corpus, so the checked-in corpus stays small. Exits non-zero when any target
# finds a crash, a sanitizer report or a violated property; the input that did
# it is kept under build/fuzz/artifacts/.
#
#   bash scripts/fuzz.sh [seconds-per-target]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

# The libraries of core, records and the command line, then clang.
bash scripts/install-deps.sh
bash scripts/need-packages.sh clang libclang-rt-14-dev

cmake --preset fuzz
cmake --build --preset fuzz -j2

artifacts="$PWD/build/fuzz/artifacts"
logs="$PWD/build/fuzz/logs"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$artifacts" "$logs"

failed=()
for fuzzer in build/fuzz/fuzz/*_fuzzer; do
  name="$(basename "$fuzzer")"
  mkdir -p "$scratch/$name"
  if [[ -d "fuzz/corpus/$name" ]]; then
    cp -r "fuzz/corpus/$name/." "$scratch/$name/"
  fi
  echo "== $name: ${seconds}s"
  if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$artifacts/$name-" "$scratch/$name" >"$logs/$name.log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$logs/$name.log" || true
  else
    failed+=("$name")
    tail -n 40 "$logs/$name.log"
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $artifacts, logs in $logs)" >&2
  exit 1
fi
echo "fuzzing: all targets passed"
