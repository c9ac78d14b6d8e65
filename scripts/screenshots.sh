#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots: builds pwedit-cli and
# pwedit-screenshots if needed, writes the demo game into a temporary
# folder, points a fresh working folder at it and grabs the windows (main,
# save, doctor, pathfind, impsave, yesno, reorder, titles, fededit, mansave,
# fuededit, html22, traderos, alterego), the roster editor filtered
# (save-filter), saying that a wrestler it holds edits of changed outside
# the program (save-elsewhere) and asking about a wrestler changed on disk
# (save-changed), and the History window over three changes of another
# copy of the demo game (history) and the Check Save window over findings
# of each severity planted in a third (checksave), on the offscreen
# platform; the HTML page
# of the demo game as headless Chromium shows it (report-page.png) where
# chromium is installed.
#
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="$root/docs/screenshots"

if [[ ! -f "$build/build.ninja" && ! -f "$build/Makefile" ]]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target pwedit-cli pwedit-screenshots

cli="$build/src/cli/pwedit-cli"
shots="$build/src/gui/pwedit-screenshots"

# A fixed folder, so the folder tree in the chooser shot is the same every time.
scratch="${TMPDIR:-/tmp}/pwedit-screenshots"
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/run"
"$cli" demo "$scratch/Promotion Wars"
"$cli" -C "$scratch/run" path set "$scratch/Promotion Wars"
# An export of the second wrestler, dropped on the export and import screen.
"$cli" -C "$scratch/run" export "$("$cli" -C "$scratch/run" roster list | sed -n 2p)"
# An alter ego for the alter-ego editor, given as its "Add Alter Ego" does.
"$cli" -C "$scratch/run" alterego add "$("$cli" -C "$scratch/run" roster list | sed -n 1p)" \
  "The Masked Marvel"

# A screen large enough for every window at the size it asks for.
cat > "$scratch/screen.json" <<'JSON'
{"screens": [{"name": "shots", "x": 0, "y": 0, "width": 1920, "height": 1080,
              "logicalDpi": 96, "logicalBaseDpi": 96}]}
JSON
QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" "$shots" "$scratch/run" "$out"

# The History window (history.png) over three changes made from the
# command line, on a demo game of its own, so that the shots above show the
# demo game as it is written.
mkdir -p "$scratch/history/run"
"$cli" demo "$scratch/history/Promotion Wars"
"$cli" -C "$scratch/history/run" path set "$scratch/history/Promotion Wars"
"$cli" -C "$scratch/history/run" trade ecw yourfed "Big Lenny Boulder"
"$cli" -C "$scratch/history/run" roster set "Abel Ironbark" morale=77
"$cli" -C "$scratch/history/run" header set commissioner="Ada Lovell"
QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" "$shots" "$scratch/history/run" \
  "$out" history
# The Check Save window (checksave.png) on a demo game of its own with a
# finding of each severity planted by hand, as a text editor would: a
# title held by someone on no roster (line 9 of the saved game), a card
# position of 7 (Abel Ironbark's line 26), a manager who does not exist
# (Barnaby Quillfeather's line 53), a style none of the nine (Cormac
# Marlowe's line 75) and an alter ego of no one.
mkdir -p "$scratch/check/run"
"$cli" demo "$scratch/check/Promotion Wars"
"$cli" -C "$scratch/check/run" path set "$scratch/check/Promotion Wars"
slot="$scratch/check/Promotion Wars/save1"
sed -i '9s/.*/Long Gone Larry\r/' "$slot/Saved Game/save1.pw1"
sed -i -e '26s/.*/ 7 \r/' -e '53s/.*/Ghost Manager\r/' -e '75s/.*/Brawler\r/' \
  "$slot/Controlled/yourfed.pw1"
printf 'Zed Unknown\r\nThe Stranger\r\n' >>"$scratch/check/run/alterego.dat"
QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" "$shots" "$scratch/check/run" \
  "$out" checksave
"$root/scripts/report-in-browser.sh" "$cli" "$out/report-page.png" ||
  [[ $? -eq 77 ]]
