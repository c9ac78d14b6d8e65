#!/bin/sh
# Builds the Qt that the Windows build of the desktop program links: Debian's
# own qt6-base source (the version the Linux build uses), cross-compiled with
# MinGW-w64 into a folder outside the tree.
#
#   sh scripts/build-qt-windows.sh [JOBS]
#   sh scripts/build-qt-windows.sh --check   # exits 0 when it is built, 1 when not
#
# Installs into $PWEDIT_QT_WINDOWS, by default
# ~/.cache/pwedit/qt-6.4.2-mingw-w64. A Qt found there is used as it is while
# it was built from the same source version by this same script; anything
# else there is built again. Only Core, Gui and Widgets are built, with the
# Windows platform plugin, the Windows styles and Qt's own copies of zlib,
# PCRE2, HarfBuzz, FreeType and libpng; the host's Qt tools (moc, rcc, uic)
# do the code generation.
set -eu

check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
triplet=x86_64-w64-mingw32
prefix=${PWEDIT_QT_WINDOWS:-$HOME/.cache/pwedit/qt-6.4.2-mingw-w64}
stamp="$prefix/pwedit-qt-build.stamp"

# The host's Qt is the source version: its tools must match the headers.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
case "$version" in
  6.4.2+*) ;;
  *)
    $check && exit 1
    echo "build-qt-windows: needs Debian's qt6-base-dev 6.4.2 (found: ${version:-none})" >&2
    exit 1
    ;;
esac
want="qt6-base $version, $(basename "$0") $(sha256sum "$0" | cut -d' ' -f1)"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  $check || echo "Qt for Windows: $prefix is built ($version)"
  exit 0
fi
$check && exit 1

for tool in $triplet-g++-posix $triplet-gcc-posix $triplet-windres cmake ninja dpkg-source; do
  if ! command -v "$tool" >/dev/null; then
    echo "build-qt-windows: $tool is missing (make deps installs it)" >&2
    exit 1
  fi
done

# The work folder stays after a failure, so that its logs can be read and
# the next run goes on where this one stopped; it is removed once Qt is in
# place, and begun afresh when it was begun for another source or script.
work="$prefix.work"
if [ ! -f "$work/want" ] || [ "$(cat "$work/want")" != "$want" ]; then
  rm -rf "$work"
fi
mkdir -p "$work"
echo "$want" > "$work/want"
echo "Qt for Windows: building $version into $prefix (work folder $work)"
started=$(date +%s)

# The source, through an apt configuration of this script's own: the
# machine's Debian entries as deb-src, with lists and caches in the work
# folder. The machine's sources, lists and locks are never touched, and the
# entry goes with the work folder.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
deb_src_entries() {
  # deb822 stanzas of the machine (Types: deb ...) with Types: deb-src.
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*debian\.org/ && /Types:[^\n]*deb([ \t\n]|$)/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
  done
  # One-line entries of sources.list and *.list, as deb-src lines.
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian\.org.*\)/deb-src \1/p' "$file"
  done
}
deb_src_entries > "$apt_dir/sources.list.d/debian-src.sources.tmp"
if [ ! -s "$apt_dir/sources.list.d/debian-src.sources.tmp" ]; then
  echo "build-qt-windows: no Debian entry in /etc/apt to take the source from" >&2
  exit 1
fi
# apt reads one-line entries only from .list files and stanzas only from
# .sources files: split the two.
grep '^deb-src ' "$apt_dir/sources.list.d/debian-src.sources.tmp" \
  > "$apt_dir/sources.list.d/debian-src.list" || rm -f "$apt_dir/sources.list.d/debian-src.list"
grep -v '^deb-src ' "$apt_dir/sources.list.d/debian-src.sources.tmp" \
  > "$apt_dir/sources.list.d/debian-src.sources" || true
rm -f "$apt_dir/sources.list.d/debian-src.sources.tmp"

apt_own() {
  apt-get -q -o Dir::Etc::SourceList=/dev/null \
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" \
    -o Dir::State::Lists="$apt_dir/lists" \
    -o Dir::Cache="$apt_dir/cache" \
    -o APT::Sandbox::User="$(id -un)" "$@"
}
src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | head -1)
if [ -z "$src" ]; then
  rm -rf "$work/source"
  mkdir -p "$work/source"
  apt_own update >/dev/null
  (cd "$work/source" && apt_own source --only-source "qt6-base=$version" >"$work/source.log" 2>&1) || {
    cat "$work/source.log" >&2
    exit 1
  }
  src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  [ -n "$src" ] || { echo "build-qt-windows: apt-get source gave no qt6-base folder" >&2; exit 1; }
fi
rm -rf "$apt_dir"

cat > "$work/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triplet-gcc-posix)
set(CMAKE_CXX_COMPILER $triplet-g++-posix)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Installed beside the old Qt first, so a failed build leaves that one.
rm -rf "$prefix.new"
# Off: the modules the program does not link; the parts whose sources
# Debian's repack removed (the tablet support needs wintab, accessibility
# bridges IAccessible2, SQL SQLite); the image formats and the system
# libraries the program does not use. OpenGL and Direct2D stay at their
# defaults: without either the Windows platform plugin does not build in
# 6.4.2 (QOpenGLStaticContext undeclared; the DirectWrite font database,
# which Gui builds only with Direct2D, missing at its link).
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix.new" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_accessibility_iaccessible2=OFF \
  -DFEATURE_vulkan=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_freetype=ON \
  -DFEATURE_png=ON -DFEATURE_harfbuzz=ON \
  >"$work/configure.log" 2>&1 || {
  tail -40 "$work/configure.log" >&2
  echo "build-qt-windows: configuring failed; the log is $work/configure.log" >&2
  exit 1
}
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || {
  grep -A12 -m3 '^FAILED:' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2
  echo "build-qt-windows: the build failed; the log is $work/build.log" >&2
  exit 1
}
cmake --install "$work/build" >/dev/null
# The licences of what the program carries from here: Qt's own (the LGPL 3,
# or the GPL 2 or 3), Debian's record of every file's licence, and those of
# the third-party code built into Core and Gui.
mkdir -p "$prefix.new/licenses"
for name in LGPL-3.0-only GPL-2.0-only GPL-3.0-only Qt-GPL-exception-1.0; do
  cp "$src/LICENSES/$name.txt" "$prefix.new/licenses/"
done
cp "$src/debian/copyright" "$prefix.new/licenses/debian-copyright.txt"
for third in zlib pcre2 harfbuzz-ng freetype libpng md4c double-conversion tinycbor sha3 rfc6234 blake2 easing; do
  dir="$src/src/3rdparty/$third"
  [ -d "$dir" ] || continue
  for file in "$dir"/LICENSE* "$dir"/LICENCE* "$dir"/COPYING* "$dir"/*.LICENSE "$dir"/docs/FTL.TXT; do
    if [ -f "$file" ]; then cp "$file" "$prefix.new/licenses/$third-$(basename "$file")"; fi
  done
done
echo "$want" > "$prefix.new/pwedit-qt-build.stamp"

rm -rf "$prefix"
mv "$prefix.new" "$prefix"
rm -rf "$work"
echo "Qt for Windows: built in $(( $(date +%s) - started )) s with $jobs jobs"
