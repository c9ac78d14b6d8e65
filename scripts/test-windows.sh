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

# Debian's Wine has no preloader, the program that keeps the addresses a
# Windows process needs free before Linux places anything. With addresses
# laid out at random, about one start in two thousand finds one of them
# taken ("failed to map the shared user data"): the process dies before
# its first line, with exit code 1 and, under WINEDEBUG=-all, no word, and
# a process it starts fails to start. With the same layout every time (a
# personality every process below this one inherits) no start meets that.
if [ -z "${PWEDIT_FIXED_LAYOUT:-}" ]; then
  PWEDIT_FIXED_LAYOUT=1 exec setarch "$(uname -m)" --addr-no-randomize sh "$0" "$@"
fi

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
