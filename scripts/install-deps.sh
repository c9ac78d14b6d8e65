#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
# Quiet when everything is there already.
set -eu

PACKAGES="cmake ninja-build g++ make qt6-base-dev libgl-dev libgtest-dev libcli11-dev fonts-dejavu-core"
# The system-call sweep (strace) and the fuzzers (clang with libFuzzer).
PACKAGES="$PACKAGES strace python3 clang libclang-rt-14-dev"
# make test checks the layout of every C++ file.
PACKAGES="$PACKAGES clang-format"
# make bench: Google Benchmark for the reader and writer, Python for the table,
# GNU time for the peak memory.
PACKAGES="$PACKAGES libbenchmark-dev python3 time"
# make package and make check-package: git for the date of the last commit,
# dpkg-shlibdeps (dpkg-dev) and file for the .deb's dependencies, lintian to
# check the .deb, appstreamcli for the metainfo, man for the man pages.
PACKAGES="$PACKAGES git dpkg-dev file lintian appstream man-db"
# The Windows build (MinGW-w64, GoogleTest from its sources) and Wine to test it.
PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix googletest wine64"
# The desktop program for Windows: Qt built from Debian's source
# (scripts/build-qt-windows.sh: dpkg-dev unpacks it), its zip, and its test
# under Wine on a virtual screen: Wine's own fonts, a window manager, real
# keys, screenshots read by OCR, a console in tmux, locales for the other
# code pages.
PACKAGES="$PACKAGES dpkg-dev zip unzip fonts-wine xvfb openbox xdotool x11-utils imagemagick"
PACKAGES="$PACKAGES tesseract-ocr tesseract-ocr-eng tmux locales"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
