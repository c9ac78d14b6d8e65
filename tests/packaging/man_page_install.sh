#!/bin/sh
# The man page as cmake --install puts it: pwedit-cli.1.gz made by gzip -9n
# (no file name and no time in its header, the best compression), the page
# the build wrote, and no uncompressed copy beside it:
#   sh man_page_install.sh BUILD_DIR SCRATCH_DIR
set -eu
build=$1
scratch=$2
fail() { echo "man page: $*" >&2; exit 1; }

rm -rf "$scratch"
cmake --install "$build" --prefix "$scratch/root" >/dev/null
man1="$scratch/root/share/man/man1"
page="$man1/pwedit-cli.1.gz"
[ -f "$page" ] || fail "$page is not installed"
[ ! -e "$man1/pwedit-cli.1" ] || fail "an uncompressed pwedit-cli.1 is installed too"
# Magic 1f 8b, method 08, flags 00 (no name), time 00000000, then 02 (-9).
header=$(od -An -tx1 -N9 "$page" | tr -d ' \n')
[ "$header" = "1f8b08000000000002" ] || fail "its header $header is not that of gzip -9n"
gzip -dc "$page" | cmp -s - "$build/packaging/pwedit-cli.1" ||
  fail "it does not hold the page the build wrote"
if command -v man >/dev/null; then
  man --warnings -l "$page" >/dev/null 2>"$scratch/man.err"
  [ ! -s "$scratch/man.err" ] || fail "$(cat "$scratch/man.err")"
fi
rm -rf "$scratch"
