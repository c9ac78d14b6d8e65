#!/bin/bash
# The bash completion of pwedit-cli, written from its help, completes what
# a user types: bash_completion_test.sh <pwedit-cli.bash>
set -u
source "$1"
# File names are completed from an empty folder.
cd "$(mktemp -d)" || exit 1
failed=0
# complete WORD... EXPECTED: the completions of the last word.
expect() {
  local expected=${!#}
  COMP_WORDS=("pwedit-cli" "${@:1:$#-1}")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _pwedit_cli
  if [[ "${COMPREPLY[*]}" != "$expected" ]]; then
    echo "pwedit-cli ${*:1:$#-1}: got [${COMPREPLY[*]}], expected [$expected]"
    failed=1
  fi
}
expect rost "roster"
expect roster "" "list show add delete set set-many export-csv import-csv"
expect --slot 2 roster "" "list show add delete set set-many export-csv import-csv"
expect roster --slot 2 l "list"
expect --slot "" "1 2 3 4"
expect report --t "--title --text"
expect -C somewhere roster show "" ""
expect managers d "delete"
exit $failed
