#!/bin/sh
# The limit a rewrite is held against: the file copied to a temporary beside
# it, the temporary flushed to the disk, renamed over the file, and the
# folder flushed, as every rewrite of the editor does.
#
# A command that changes two files (a trade) is held against both. One that
# must also find a record in another file first (alterego add, which finds
# the wrestler in the roster) is held against that file's reading by
# split_limit too.
#
# usage: copy_limit.sh [--read-with SPLIT_LIMIT FILE] FILE...
set -eu
if [ "$1" = --read-with ]; then
  "$2" "$3" > /dev/null
  shift 3
fi
for f in "$@"; do
  t="$f.limit"
  cat "$f" > "$t" && sync "$t" && mv "$t" "$f" && sync "$(dirname "$f")"
done
