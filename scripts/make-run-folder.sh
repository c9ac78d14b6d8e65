#!/bin/sh
# Makes the working folder run/ on first use: the demo game in run/game and an
# options.dat whose line 1 points at it.
set -eu

CLI="$1"
RUN_DIR="$2"

[ -f "$RUN_DIR/options.dat" ] && exit 0
mkdir -p "$RUN_DIR"
RUN_DIR=$(cd "$RUN_DIR" && pwd)
if [ ! -e "$RUN_DIR/game/saveslots.pw1" ]; then
  "$CLI" demo "$RUN_DIR/game"
fi
"$CLI" -C "$RUN_DIR" path set "$RUN_DIR/game"
