#!/usr/bin/env bash
# Builds the Debian package (scripts/package), checks it with lintian, unpacks
# it into a scratch root and runs the installed programs and manual pages
# from there.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/package >/dev/null
out=build/package
deb="$(ls "$out"/morvo_*_*.deb)"
root="$out/root"
rm -rf "$root"
dpkg -x "$deb" "$root"

fail() {
  echo "package: $*" >&2
  exit 1
}

lint="$(lintian --fail-on error,warning "$out"/morvo_*.changes 2>/dev/null)" ||
  fail "lintian: $lint"

start="---------------------------XO------OX---------------------------"
move="$(echo "$start X" | "$root/usr/games/morvo-cli" best amateur)"
case "$move" in
  e3 | f4 | c5 | d6) ;;
  *) fail "the installed morvo-cli answered '$move' for dark at the start" ;;
esac
version="$("$root/usr/games/morvo" --version)"
[ "$version" = "morvo $(dpkg-deb -f "$deb" Version)" ] ||
  fail "the installed morvo --version printed '$version'"
for page in morvo morvo-cli; do
  file="$root/usr/share/man/man6/$page.6.gz"
  [ -f "$file" ] || fail "no manual page $page(6)"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man warns about $page(6): $warnings"
done
echo "package: $(basename "$deb") built, lintian clean, its programs and manual pages work"
