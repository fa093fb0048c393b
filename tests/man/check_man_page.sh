#!/usr/bin/env bash
# check_man_page.sh PAGE PROGRAM: PAGE formats without a warning from man, and
# every option and command that `PROGRAM --help` prints is in it.
set -euo pipefail
page="$1"
program="$2"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
if [ -n "$warnings" ]; then
  echo "man warns about $page:"
  echo "$warnings"
  exit 1
fi
text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b)"
help="$("$program" --help)"
# Options are words starting with one or two dashes; commands are the words
# that start the lines of the help's "commands:" list.
options="$(grep -oE '(^|[ [|])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[ [|]//' | sort -u)"
commands="$(sed -n '/^commands:/,/^$/p' <<<"$help" | grep -oE '^  [a-z][a-z-]*' | sort -u || true)"
missing=0
for word in $options $commands; do
  if ! grep -qE -- "(^|[^a-z-])${word}([^a-z-]|$)" <<<"$text"; then
    echo "$page does not mention '$word', which $program --help prints"
    missing=1
  fi
done
exit $missing
