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
# Every language of po/LINGUAS has its compiled catalogue where the game
# looks for it.
while read -r language; do
  mo="$root/usr/share/locale/$language/LC_MESSAGES/morvo.mo"
  [ -s "$mo" ] || fail "no catalogue for '$language' ($mo)"
done <po/LINGUAS
# The dialogs are laid out in one font family; the package must bring it, or
# a fresh install lays the window out in whatever font stands in.
# The desktop asks for the first of the dialog font's families.
family="$(grep -A2 'kDialogFontFamilies =' layout/dialog_units.h | grep -o '"[^"]*"' | head -1 | tr -d '"')"
[ -n "$family" ] || fail "no dialog font family found in layout/dialog_units.h"
grep -qaF "$family" "$root/usr/games/morvo" || fail "the installed morvo does not ask for '$family'"
match="$(fc-match -f '%{family}|%{file}' "$family")"
case ",${match%%|*}," in
  *",$family,"*) ;;
  *) fail "fontconfig has no '$family' here (it offers '${match%%|*}')" ;;
esac
font_package="$(dpkg -S "${match#*|}" | cut -d: -f1)"
depends="$(dpkg-deb -f "$deb" Depends)"
case ", $depends," in
  *", $font_package"[\ ,]*) ;;
  *) fail "'$family' comes from $font_package, which the package does not depend on ($depends)" ;;
esac
echo "package: $(basename "$deb") built, lintian clean, its programs, manual pages, catalogues and dialog font work"
