#!/bin/sh
# Checks that each folder of src/ includes only its own headers and those of
# the layers below it: the file formats (gamedata) below the window framework
# (framework), the framework below each window's logic, which knows no other
# window's folder, the main window and the table of every window (start)
# over them; the command line and the desktop program on top. Prints
# every include that reaches up or across and fails if there is one.
set -eu

cd "$(dirname "$0")/../src"

WINDOWS="roster federation exchange trading reorder report gamefolder check"

allowed() {
  case "$1" in
    gamedata) echo "gamedata" ;;
    framework) echo "gamedata framework" ;;
    demo) echo "gamedata demo" ;;
    roster | federation | exchange | trading | reorder | report | gamefolder | check)
      echo "gamedata framework $1"
      ;;
    start) echo "gamedata framework $WINDOWS start" ;;
    gui) echo "gamedata framework demo $WINDOWS start gui" ;;
    cli) echo "gamedata framework demo $WINDOWS start cli" ;;
    *) echo "" ;;
  esac
}

wrong=0
for folder in */; do
  folder=${folder%/}
  may=$(allowed "$folder")
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -f "$file" ] || continue
    for used in $(sed -n 's/^#include "\([a-z_]*\)\/.*/\1/p' "$file" | sort -u); do
      case " $may " in
        *" $used "*) ;;
        *)
          echo "src/$file includes a header of $used/, which $folder/ may not use"
          wrong=1
          ;;
      esac
    done
  done
done
exit "$wrong"
