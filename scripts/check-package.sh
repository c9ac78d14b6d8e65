#!/bin/sh
# Installs the .deb into a throwaway root with dpkg --root, runs what it
# installed, and removes it again, leaving nothing behind:
#   sh scripts/check-package.sh PACKAGE.deb
# The Qt libraries the package depends on are the machine's own.
set -eu
deb=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"

fail() { echo "check-package: $*" >&2; exit 1; }

# A .deb made without dpkg-shlibdeps has no Depends at all and would install
# anywhere, then fail to start.
[ -n "$(dpkg-deb -f "$deb" Depends)" ] ||
  fail "$(basename "$deb") has no Depends (is dpkg-dev installed? scripts/install-deps.sh)"

# Debian's own checks, every error and warning a failure; the overrides the
# package installs say why each is overridden.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh)"
lintian --fail-on error,warning "$deb" >"$scratch/lintian.out" 2>&1 ||
  fail "lintian: $(cat "$scratch/lintian.out")"

# The dependencies are the machine's own, not in the throwaway root.
dpkg --root="$root" --force-depends -i "$deb" >/dev/null
dpkg --root="$root" -s pwedit | grep -q '^Status: install ok installed' || fail "not installed"

# pwedit-cli writes the demo game and reads it back.
work="$scratch/work"
mkdir -p "$work"
"$root/usr/bin/pwedit-cli" -C "$work" demo game
"$root/usr/bin/pwedit-cli" -C "$work" path set game
[ "$("$root/usr/bin/pwedit-cli" -C "$work" slots | wc -l)" -eq 4 ] || fail "slots"
for page in pwedit pwedit-cli; do
  MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" >/dev/null 2>"$scratch/man.err"
  [ ! -s "$scratch/man.err" ] || fail "man page of $page: $(cat "$scratch/man.err")"
done
for completion in bash-completion/completions/pwedit-cli zsh/vendor-completions/_pwedit-cli \
  fish/vendor_completions.d/pwedit-cli.fish; do
  [ -s "$root/usr/share/$completion" ] || fail "no $completion"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/io.pwedit.pwedit.metainfo.xml" >/dev/null ||
  fail "metainfo does not validate"
grep -qx 'Exec=/usr/libexec/pwedit/start-pwedit' "$root/usr/share/applications/io.pwedit.pwedit.desktop" ||
  fail "the desktop entry does not start start-pwedit"

# The menu's way in: pwedit starts in the data folder, made when missing.
home="$scratch/home"
mkdir -p "$home"
HOME="$home" QT_QPA_PLATFORM=offscreen "$root/usr/libexec/pwedit/start-pwedit" &
program=$!
sleep 3
kill -0 "$program" 2>/dev/null || fail "pwedit did not keep running"
started_in=$(readlink "/proc/$program/cwd")
kill "$program"
wait "$program" 2>/dev/null || true
[ "$started_in" = "$home/.local/share/pwedit" ] || fail "pwedit started in $started_in"

dpkg --root="$root" -r pwedit >/dev/null
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o \( -type f -o -type l \) -print)
[ -z "$left" ] || fail "left after removal: $left"
echo "check-package: $(basename "$deb") installs, runs from its data folder and removes cleanly"
