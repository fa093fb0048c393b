#!/usr/bin/env bash
# Runs a check over the accessibility bus (a Python script beside this one) in
# a virtual display and a private session bus. Exits with 77, which ctest
# counts as skipped, when a tool it needs is missing (scripts/install-deps
# installs them). Arguments: the script's name, then its own arguments.
set -euo pipefail
skip() {
  echo "skipped: $1 is not installed"
  exit 77
}
for tool in xvfb-run xauth dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || skip "$tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip python3-pyatspi
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/$1" "${@:2}"
