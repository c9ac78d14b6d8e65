#!/bin/sh
# Fuzzes each target for SECONDS on a copy of its seed corpus:
#   fuzz.sh TARGET_FOLDER CORPUS_FOLDER SECONDS
# Prints each target's executions and findings; fails on any finding.
set -u
targets=$(cd "$1" && pwd)
corpus=$2
seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
found=0
for seeds in "$corpus"/*/; do
  name=$(basename "$seeds")
  mkdir -p "$work/$name"
  cp "$seeds"/* "$work/$name/"
  log="$work/$name.log"
  (cd "$work" && "$targets/$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/$name-" "$work/$name" >"$log" 2>&1)
  code=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  findings=$(ls "$work" | grep -c "^$name-" || true)
  if [ "$code" -ne 0 ] && [ "$findings" -eq 0 ]; then findings=1; fi
  echo "$name: ${runs:-0} executions, $findings findings"
  if [ "$findings" -ne 0 ]; then
    found=1
    tail -n 30 "$log"
    mkdir -p fuzz-findings && cp "$work/$name"-* fuzz-findings/ 2>/dev/null
  fi
done
exit $found
