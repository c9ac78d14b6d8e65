#!/bin/sh
# The limit a rewrite is held against: the file copied to a temporary beside
# it, the temporary flushed to the disk, renamed over the file, and the
# folder flushed, as every rewrite of the editor does.
#
# A command that changes two files (a trade) is held against both.
#
# usage: copy_limit.sh FILE...
set -eu
for f in "$@"; do
  t="$f.limit"
  cat "$f" > "$t" && sync "$t" && mv "$t" "$f" && sync "$(dirname "$f")"
done
