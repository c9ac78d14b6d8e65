#!/bin/sh
# Runs every part of `make test`, each to its end whatever the others did,
# and closes with one line per part and the count:
#   sh scripts/test-parts.sh MAKE PART...
# Each PART is the make target test-part-PART. A part that cannot run on
# this machine writes its reason to the file named by PWEDIT_TEST_SKIPPED
# and succeeds; it is then counted as skipped, not as passed.
set -u

make=$1
shift

summary=""
passed=0
failed=0
skipped=0
PWEDIT_TEST_SKIPPED=$(mktemp)
export PWEDIT_TEST_SKIPPED
trap 'rm -f "$PWEDIT_TEST_SKIPPED"' EXIT

for part in "$@"; do
  echo "== make test: $part =="
  : >"$PWEDIT_TEST_SKIPPED"
  start=$(date +%s)
  $make "test-part-$part"
  code=$?
  seconds=$(($(date +%s) - start))
  if [ "$code" -ne 0 ]; then
    state="FAILED (exit $code)"
    failed=$((failed + 1))
  elif [ -s "$PWEDIT_TEST_SKIPPED" ]; then
    state="skipped: $(head -n 1 "$PWEDIT_TEST_SKIPPED")"
    skipped=$((skipped + 1))
  else
    state="passed"
    passed=$((passed + 1))
  fi
  summary="$summary$(printf '  %-12s %5ss  %s' "$part" "$seconds" "$state")
"
done

echo
echo "make test, part by part:"
printf '%s' "$summary"
echo "parts: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
