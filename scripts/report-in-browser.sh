#!/usr/bin/env bash
# Opens the demo game's HTML roster page in headless Chromium (Debian's
# chromium package) and takes a screenshot of it; then checks, from the
# page as the browser parsed and ran it, that every wrestler of the roster
# has his cell and that markup in a wrestler's name, the title and a colour
# shows as text and runs nothing.
#
# Usage: scripts/report-in-browser.sh PWEDIT_CLI SCREENSHOT_PNG
# Exits 77, which ctest counts as skipped, where chromium is not installed.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 PWEDIT_CLI SCREENSHOT_PNG" >&2
  exit 2
fi
cli="$1"
shot="$2"

browser="$(command -v chromium || command -v chromium-browser || true)"
if [[ -z "$browser" ]]; then
  echo "report-in-browser: skipped: chromium is not installed (apt-get install chromium)"
  exit 77
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/browser.log"

fail() {
  echo "report-in-browser: $*" >&2
  [[ -s "$log" ]] && tail -n 20 "$log" >&2
  exit 1
}

# Each run of the browser gets a profile of its own, and nothing that would
# reach the network.
run_browser() {
  local profile
  profile="$(mktemp -d "$scratch/profile.XXXXXX")"
  local flags=(--headless --disable-gpu --disable-quic --no-first-run
               --disable-background-networking --disable-component-update --disable-sync
               "--user-data-dir=$profile")
  # The sandbox needs user namespaces that root does not get in a container.
  [[ "$(id -u)" -eq 0 ]] && flags+=(--no-sandbox)
  timeout 120 "$browser" "${flags[@]}" "$@" 2>>"$log"
}

# Text as the browser writes it back inside an element.
as_text() {
  sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' <<<"$1"
}

work="$scratch/run"
mkdir -p "$work"
"$cli" demo "$scratch/game" >/dev/null
"$cli" -C "$work" path set "$scratch/game"

# The page of the demo game with the settings a new options.dat holds.
"$cli" -C "$work" report --file page.html
mkdir -p "$(dirname "$shot")"
rm -f "$shot"
run_browser --hide-scrollbars --window-size=900,1900 "--screenshot=$shot" \
  "file://$work/page.html" >>"$log" || fail "chromium could not take the screenshot"
[[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] ||
  fail "no PNG screenshot at $shot"

dom="$(run_browser --dump-dom "file://$work/page.html")" || fail "chromium could not open the page"
grep -qF "<title>Promotion Wars Roster</title>" <<<"$dom" || fail "the page has not its title"
count=0
while IFS= read -r name; do
  grep -qF "<td>$(as_text "$name")</td>" <<<"$dom" || fail "no cell for $name"
  count=$((count + 1))
done < <("$cli" -C "$work" roster list)
[[ $count -gt 0 ]] || fail "the demo roster lists nobody"

# Markup from another player's export, a typed title and a typed colour.
first="$("$cli" -C "$work" roster list | head -n 1)"
name='<b id="bold">Tom & Jerry</b><script>document.title="ran"</script>'
"$cli" -C "$work" roster set -- "$first" "name=$name"
"$cli" -C "$work" report --file marked.html --title 'Roster <i>&</i>' \
  --background '" onload="document.title=1'
dom="$(run_browser --dump-dom "file://$work/marked.html")" || fail "chromium could not open the page"
grep -qF "<td>$(as_text "$name")</td>" <<<"$dom" || fail "the marked name is not shown as text"
grep -qF "<title>Roster &lt;i&gt;&amp;&lt;/i&gt;</title>" <<<"$dom" ||
  fail "the typed title is not shown as text, or a script changed it"
grep -qF '<b id="bold">' <<<"$dom" && fail "the name's markup made an element"
grep -qF 'bgcolor="&quot; onload=&quot;document.title=1"' <<<"$dom" ||
  fail "the colour's text is not the background attribute's whole value"
echo "report-in-browser: $count wrestlers shown, markup shown as text; screenshot $shot"
