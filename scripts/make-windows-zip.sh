#!/bin/sh
# Makes pwedit-VERSION-windows-x64.zip, the desktop program for Windows:
#
#   sh scripts/make-windows-zip.sh VERSION QT_PREFIX OUT_DIR PWEDIT_EXE PWEDIT_CLI_EXE
#
# It holds the two programs, the DLLs they load and no others (found from
# the import tables, from the programs and Qt's plugins on, as windeployqt
# finds them), the Windows platform plugin and the styles plugin, a
# README.txt and the licences of everything it carries. Unpacked into any
# folder it runs as it is.
set -eu

if [ $# -ne 5 ]; then
  echo "usage: $0 VERSION QT_PREFIX OUT_DIR PWEDIT_EXE PWEDIT_CLI_EXE" >&2
  exit 2
fi
version=$1
qt=$2
out=$3
gui=$4
cli=$5
root="$(cd "$(dirname "$0")/.." && pwd)"
triplet=x86_64-w64-mingw32

name="pwedit-$version-windows-x64"
stage="$out/$name"
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"

$triplet-strip -o "$stage/pwedit.exe" "$gui"
$triplet-strip -o "$stage/pwedit-cli.exe" "$cli"
# Qt loads these itself, from the folders beside the program.
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/"*.dll "$stage/styles/"

# Where the DLLs the programs import come from: Qt's, then MinGW's runtime.
# A DLL found in none of these is Windows' own.
runtime_dir() { dirname "$($triplet-g++-posix -print-file-name="$1")"; }
search="$qt/bin $(runtime_dir libstdc++-6.dll) $(runtime_dir libwinpthread-1.dll)"

imports() { $triplet-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
find_dll() {
  for dir in $search; do
    found=$(find "$dir" -maxdepth 1 -iname "$1" | head -1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
  done
  return 1
}

# The closure of the import tables, from the programs and the plugins on.
pending="$stage/pwedit.exe $stage/pwedit-cli.exe $(ls "$stage"/platforms/*.dll "$stage"/styles/*.dll)"
while [ -n "$pending" ]; do
  next=""
  for binary in $pending; do
    for dll in $(imports "$binary"); do
      [ -f "$stage/$dll" ] && continue
      if source=$(find_dll "$dll"); then
        $triplet-strip -o "$stage/$dll" "$source"
        next="$next $stage/$dll"
      fi
    done
  done
  pending=$next
done

# The README for Windows users, with Windows' line ends.
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$root/packaging/windows/README.txt" > "$stage/README.txt"

# The licences: Qt's and those of the code built into it, and MinGW's
# runtime (libstdc++, libgcc: GPL 3 with the GCC Runtime Library Exception;
# winpthreads).
mkdir -p "$stage/licenses/qt" "$stage/licenses/mingw-w64"
cp "$qt/licenses/"* "$stage/licenses/qt/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/mingw-w64/gcc-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64/winpthreads-copyright.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/mingw-w64/GPL-3.txt"

# The zip, its entries in one order every time.
(cd "$out" && find "$name" -type f | LC_ALL=C sort | zip -X -q "$name.zip" -@)
echo "$out/$name.zip"
