#!/bin/sh
# Runs the tests of the Windows build under Wine:
#   sh scripts/test-windows.sh BUILD_DIR JOBS
# Wine gets a prefix of the build's own (BUILD_DIR/wine), so the tests see
# a drive C: with C:\users\...\Temp as their temporary folder, backslashes
# and a file system that ignores letter case, as on Windows.
set -eu

build=$1
jobs=${2:-2}

wine_tool() {
  if [ -x "/usr/lib/wine/$1" ]; then echo "/usr/lib/wine/$1"; else command -v "$1"; fi
}
wineserver=$(wine_tool wineserver)
wine64=$(wine_tool wine64)

WINEPREFIX="$(cd "$build" && pwd)/wine"
WINEDEBUG=-all
# No Mono or Gecko: the tests need neither, and their installers would ask.
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

# A server that stays until the tests end, started before the prefix's own
# services: those would otherwise start with the first test and hold its
# output open, so that the test never seems to end.
mkdir -p "$WINEPREFIX"
"$wineserver" -p 2>/dev/null || echo "test-windows: a Wine server of this prefix runs already"
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine64" wineboot -i >/dev/null 2>&1

cd "$build"
ctest --output-on-failure -j "$jobs"
