#!/usr/bin/env bash
# Every option srokoved-cli parses is described in both manual pages and
# offered by the bash completion, and the completion offers no option the
# program does not know, so no option ships that a user cannot find in man
# or complete with Tab. The options come from the table the program parses
# with (printed by cli_option_names).
# Usage: cli_options_documented.sh PATH_TO_CLI_OPTION_NAMES PACKAGING_FOLDER
set -euo pipefail
option_names=$1
packaging=$2

mapfile -t options < <("$option_names")
((${#options[@]} > 0)) || { echo "no options listed by $option_names" >&2; exit 1; }

# shellcheck source=SCRIPTDIR/../../packaging/srokoved-cli.bash-completion
source "$packaging/srokoved-cli.bash-completion"
COMP_WORDS=(srokoved-cli -)
COMP_CWORD=1
_srokoved_cli
completed=" ${COMPREPLY[*]} "

# Roff writes a hyphen as "\-". The pages are read whole first: grep -q
# leaving a pipe early would fail the pipeline under pipefail.
declare -A page_text
for page in "$packaging"/man/en/srokoved-cli.1 "$packaging"/man/ru/srokoved-cli.1; do
    page_text[$page]=$(sed 's/\\-/-/g' "$page")
done

missing=0
for option in "${options[@]}"; do
    for page in "${!page_text[@]}"; do
        if ! grep -qE "(^|[^a-z-])$option([^a-z-]|$)" <<<"${page_text[$page]}"; then
            echo "$option is not described in $page" >&2
            missing=1
        fi
    done
    if [[ $completed != *" $option "* ]]; then
        echo "$option is not offered by the bash completion" >&2
        missing=1
    fi
done
declare -A known
for option in "${options[@]}" --; do
    known[$option]=1
done
for offered in "${COMPREPLY[@]}"; do
    if [[ -z ${known[$offered]:-} ]]; then
        echo "the bash completion offers $offered, which srokoved-cli does not know" >&2
        missing=1
    fi
done
((missing == 0)) && echo "${#options[@]} options, each in both manual pages and the completion"
exit "$missing"
