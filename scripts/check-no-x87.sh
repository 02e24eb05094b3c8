#!/usr/bin/env bash
# The engine and the command-line tool compute in our own extended type, so
# that every machine gives the same periods. This fails when long double
# comes back: in the sources of core/ and cli/ (the type, __float80, or a
# floating literal with the L suffix), or as an x87 instruction in the
# disassembly of the built core library, CLI library and CLI program.
#
#   bash scripts/check-no-x87.sh [build-dir]     (default build/release, built)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"

bash scripts/need-packages.sh binutils grep

failed=0

# Comments count too: a sentence about the type is rare, a stale one worse.
if grep -rnE --include='*.h' --include='*.cpp' -e '\blong[[:space:]]+double\b' -e '\b__float80\b' core cli; then
    echo "check-no-x87: long double in the sources above" >&2
    failed=1
fi
# Floating literals with the L suffix (1.5L, 1e9L, .5L); an integer one
# (10L) is a plain long.
if grep -rnE --include='*.h' --include='*.cpp' \
     -e '(^|[^0-9A-Za-z_])([0-9]+\.[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?[lL]\b' \
     -e '(^|[^0-9A-Za-z_.])[0-9]+[eE][-+]?[0-9]+[lL]\b' \
     core cli; then
    echo "check-no-x87: long double literals in the sources above" >&2
    failed=1
fi

binaries=("$build/core/libsrokoved_core.a" "$build/cli/libsrokoved_cli_parts.a" "$build/cli/srokoved-cli")
for binary in "${binaries[@]}"; do
    if [[ ! -f $binary ]]; then
        echo "check-no-x87: $binary is missing; build core and the CLI first" >&2
        exit 2
    fi
done

# Every x87 instruction starts with "f" (fld, fstp, fmulp, fild, fistp,
# frndint, fnstcw, fucomip, ...) and no SSE or AVX one does. A leading
# prefix (rep, lock, notrack, bnd, data16, a segment) is skipped; fxsave and
# fxrstor only save state.
x87_lines() {
    objdump -d --no-show-raw-insn "$1" |
        awk -F'\t' 'NF >= 2 {
            n = split($2, words, " ")
            for (i = 1; i <= n; i++) {
                if (words[i] ~ /^(rep|repz|repnz|repe|repne|lock|notrack|bnd|data16|addr32|cs|ds|es|fs|gs|ss)$/)
                    continue
                if (words[i] ~ /^f/ && words[i] !~ /^fx(save|rstor)/)
                    print
                break
            }
        }'
}

if objdump -f "${binaries[0]}" | grep -q 'x86-64'; then
    for binary in "${binaries[@]}"; do
        found="$(x87_lines "$binary")"
        if [[ -n $found ]]; then
            echo "check-no-x87: x87 instructions in $binary:" >&2
            head -n 20 <<<"$found" >&2
            failed=1
        fi
    done
else
    echo "check-no-x87: $build is not an x86-64 build; the x87 has nothing to look for there"
fi

if ((failed == 0)); then
    echo "check-no-x87: no long double in core/ and cli/, no x87 instruction in ${binaries[*]}"
fi
exit "$failed"
