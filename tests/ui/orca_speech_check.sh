#!/bin/bash
# orca_speech_check.sh GAME [STEP ...]
#
# What the Orca screen reader speaks while a keyboard user plays the game.
# Runs Xvfb, a private D-Bus session, the AT-SPI bus, speech-dispatcher (its
# dummy module, LogLevel 5, which logs every text it is asked to speak),
# Orca and GAME, all with their own HOME and XDG directories in a fresh
# temporary directory; proves that Orca's speech is captured (Orca's start-up
# message, then the game's focused Pass button or its title); then plays by
# keys and prints every text Orca asked to speak, one a line as "SPOKEN: text".
#
# Each step is a square (arrows from the square in focus, then Return),
# "again" (Return on the square in focus), "pass" (Tab to Pass, Space, and
# Shift+Tab back to the board) or "keys:K1,K2" (those keys, such as
# "keys:alt+l,Up,Return" for the last level), each but the last followed by
# "|SENTENCE" when that is to be spoken. After each command Orca is to speak
# a notification, or the sentence given. Without steps it plays a whole game
# at Amateur: d3 ("You played d3."), a refused move and Pass, the player's
# passes and the end ("Morvo wins.").
#
# Exit 0: a notification, or the sentence given, was spoken after every
#         command.
# Exit 1: the capture worked, but a sentence was not spoken (named on a
#         "MISSING:" line), or the capture itself did not work ("HARNESS
#         BROKEN:"), so that a broken harness is never a pass.
# Exit 77 (a skip for ctest): a tool it needs is not installed.
#
# Every process started is ended by its pid; a last sweep finds strays
# (D-Bus-activated helpers, Xvfb) by a per-run token in their environment.
# Logs stay in the temp dir, named on stderr.

set -u
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
PY=/usr/bin/python3
HARD_LIMIT=${ORCA_CHECK_LIMIT:-150}   # seconds for the whole X/D-Bus session, sweep after

if [ "${1-}" != --inner ]; then
  # ------------------------------------------------------------------ outer
  [ $# -ge 1 ] || { echo "usage: $0 GAME [STEP ...]" >&2; exit 1; }
  game=$(readlink -f -- "$1")
  shift
  [ -x "$game" ] || { echo "HARNESS BROKEN: game '$game' is not an executable file"; exit 1; }
  for t in xvfb-run Xvfb dbus-run-session dbus-send xdotool orca speech-dispatcher \
           spd-say timeout $PY /usr/libexec/at-spi-bus-launcher; do
    command -v "$t" >/dev/null || { echo "skipped: $t is not installed"; exit 77; }
  done
  self=$(readlink -f -- "$0")
  w=$(mktemp -d -t orca_speech.XXXXXX)
  id=$(basename "$w")
  # The token is given to the children only, not to this shell or its sweep.
  env ORCA_SPEECH_RUN="$id" timeout -k 3 "$HARD_LIMIT" \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash "$self" --inner "$w" "$game" "$@" \
    >"$w/inner.out" 2>"$w/inner.err" </dev/null
  rc=$?

  # Sweep: anything still carrying this run's token was started by this run.
  sweep() { grep -lzxF "ORCA_SPEECH_RUN=$id" /proc/[0-9]*/environ 2>/dev/null |
            sed 's|^/proc/\([0-9]*\)/environ$|\1|' | grep -vx -e "$$" -e "$BASHPID"; }
  for _ in $(seq 10); do strays=$(sweep); [ -z "$strays" ] && break; sleep 0.2; done
  if [ -n "$strays" ]; then   # xvfb-run does not wait for Xvfb; helpers may linger
    echo "cleanup: ending strays $(for p in $strays; do printf '%s(%s) ' "$p" "$(cat /proc/$p/comm 2>/dev/null)"; done)" >&2
    kill -TERM $strays 2>/dev/null
    for _ in $(seq 10); do strays=$(sweep); [ -z "$strays" ] && break; sleep 0.2; done
    [ -n "$strays" ] && kill -KILL $strays 2>/dev/null && sleep 0.2
    left=$(sweep); [ -n "$left" ] && echo "cleanup: still alive: $left" >&2
  fi

  cat "$w/inner.out"
  echo "logs: $w" >&2
  if [ ! -e "$w/inner.started" ]; then
    echo "HARNESS BROKEN: Xvfb or the D-Bus session did not start: $(tail -n 1 "$w/inner.err")"
    exit 1
  fi
  case $rc in
    0|1) exit $rc ;;
    124|137) echo "HARNESS BROKEN: timed out after $HARD_LIMIT s (see $w)"; exit 1 ;;
    *) echo "HARNESS BROKEN: session ended with status $rc: $(tail -n 1 "$w/inner.err")"; exit 1 ;;
  esac
fi

# -------------------------------------------------------------------- inner
# Runs under xvfb-run and dbus-run-session; everything it starts is recorded.
w=$2; game=$3; shift 3
: >"$w/inner.started"
export HOME=$w/home XDG_RUNTIME_DIR=$w/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
export LANG=C.UTF-8 LC_ALL=C.UTF-8 GSETTINGS_BACKEND=memory
unset LANGUAGE
sock=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
export SPEECHD_ADDRESS=unix_socket:$sock
sdlog=$w/log/speech-dispatcher.log
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
         "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR/speech-dispatcher" "$w/log"
chmod 700 "$XDG_RUNTIME_DIR"

# The dummy module still opens an audio device; ALSA's null device is one
# that always opens (there is no sound server here).
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 5
LogDir "$w/log"
AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DisableAutoSpawn
EOF

# Orca's debug log, line-buffered, so that it is complete when Orca is ended.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF

# Every text speech-dispatcher was asked to speak, one per line (SSML
# stripped, whitespace joined).
cat >"$w/spoken.py" <<'EOF'
import html, re, sys
try:
    data = open(sys.argv[1], errors='replace').read()
except FileNotFoundError:
    data = ''
for m in re.finditer(r'Queueing message \|(.*?)\| with priority', data, re.S):
    text = ' '.join(html.unescape(re.sub(r'<[^>]*>', '', m.group(1))).split())
    if text:
        print(text)
EOF
spoken() { "$PY" "$w/spoken.py" "$sdlog"; }
count() { spoken | wc -l; }

deadline=$((SECONDS + HARD_LIMIT - 12))   # leave time to report and clean up
pids=()
cleanup() {
  local p alive
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
  for _ in $(seq 30); do
    alive=; for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive+=" $p"; done
    [ -z "$alive" ] && break; sleep 0.1
  done
  [ -n "$alive" ] && kill -KILL $alive 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' TERM INT
broken() { echo "HARNESS BROKEN: $*"; exit 1; }
alive() { kill -0 "$1" 2>/dev/null; }
# wait_spoken REGEX SECONDS FROM [PID...]: a text after the first FROM texts
# matches REGEX; fails early when a listed process has died.
wait_spoken() {
  local re=$1 secs=$2 from=$3 end; shift 3
  end=$((SECONDS + secs)); [ $end -gt $deadline ] && end=$deadline
  while [ $SECONDS -lt $end ]; do
    spoken | tail -n +$((from + 1)) | grep -Eq -- "$re" && return 0
    for p in "$@"; do alive "$p" || return 1; done
    sleep 0.2
  done
  return 1
}

# 1. The AT-SPI bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$w/atspi.out" 2>&1 &
pids+=($!); atspi=$!
for _ in $(seq 50); do
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  alive $atspi || break; sleep 0.2
done
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  2>/dev/null | grep -q unix: || broken "the AT-SPI bus did not start: $(tail -n 1 "$w/atspi.out")"

# 2. speech-dispatcher in the foreground, then a self-test of the log capture.
speech-dispatcher -s -t 0 -S "$sock" >"$w/sd.out" 2>&1 &
pids+=($!); sd=$!
for _ in $(seq 50); do [ -S "$sock" ] && break; alive $sd || break; sleep 0.2; done
[ -S "$sock" ] && alive $sd ||
  broken "speech-dispatcher did not start: $(grep -h -i 'error' "$sdlog" "$w/sd.out" 2>/dev/null | tail -n 1)"
timeout 10 spd-say -w "orca_speech self test" >>"$w/sd.out" 2>&1
wait_spoken '^orca_speech self test$' 5 0 $sd ||
  broken "speech-dispatcher does not log what it is asked to speak ($sdlog)"
base=$(count)

# 3. Orca: it must speak (its start-up message) before the game starts.
orca --replace --debug-file="$w/orca.debug" >"$w/orca.out" 2>&1 &
pids+=($!); orca=$!
wait_spoken '.' 25 $base $orca $sd || {
  alive $orca || broken "Orca exited at start: $(tail -n 1 "$w/orca.out")"
  alive $sd || broken "speech-dispatcher exited when Orca started"
  broken "Orca is running but spoke nothing in 25 s (see $w/orca.debug)"
}
echo "CHECK: Orca started and spoke: $(spoken | sed -n "$((base + 1))p")"
base=$(count)

# 4. The game; Orca must speak its focused Pass button (or at least its title).
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" --scale 1 --motion off >"$w/game.out" 2>&1 &
pids+=($!); gm=$!
wid=
for _ in $(seq 75); do
  wid=$( { xdotool search --onlyvisible --pid $gm || xdotool search --onlyvisible --name '^morvo$'; } 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break; alive $gm || break; sleep 0.2
done
[ -n "$wid" ] || {
  alive $gm || broken "the game exited before its window appeared: $(tail -n 1 "$w/game.out")"
  broken "the game's window did not appear in 15 s"
}
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null
if wait_spoken '\bPass\b' 15 $base $orca $sd $gm; then
  echo "CHECK: with the game up Orca spoke: $(spoken | tail -n +$((base + 1)) | grep -E '\bPass\b' | head -n 1)"
else
  for p in $orca $sd $gm; do alive $p || broken "$(cat /proc/$p/comm 2>/dev/null || echo "pid $p") exited while the game started"; done
  spoken | tail -n +$((base + 1)) | grep -qi 'morvo' ||
    broken "Orca spoke neither the game's Pass button nor its title in 15 s"
  echo "CHECK: Orca spoke the game's title but not its Pass button"
fi
sleep 0.5

# 5. Play by keys. After a key that moves the focus, wait (at most 3 s) for
# Orca to speak the square it lands on; after a key that runs a command,
# wait (at most 4 s) for the sentence expected, if any.
mark=$(count)
missing=()
move_to() {  # the focus is on square $at; arrows to square $1
  local col row to_col to_row key
  col=$(printf '%d' "'${at:0:1}"); row=${at:1}
  to_col=$(printf '%d' "'${1:0:1}"); to_row=${1:1}
  while [ "$col" != "$to_col" ] || [ "$row" != "$to_row" ]; do
    if [ "$col" -lt "$to_col" ]; then key=Right; col=$((col + 1))
    elif [ "$col" -gt "$to_col" ]; then key=Left; col=$((col - 1))
    elif [ "$row" -lt "$to_row" ]; then key=Down; row=$((row + 1))
    else key=Up; row=$((row - 1)); fi
    press "$key" "$(printf "\\$(printf '%03o' "$col")")$row"
  done
  at=$1
}
press() {  # KEY [SQUARE]: SQUARE is spoken next
  local from; from=$(count)
  xdotool key --clearmodifiers "$1"
  if [ -n "${2-}" ]; then
    wait_spoken "\\b$2\\b" 3 "$from" $orca $sd $gm || echo "CHECK: Orca did not speak $2 after $1"
    sleep 0.2
  fi
}
command_key() {  # KEY [SENTENCE]: the command's sentence is spoken next
  local from; from=$(count)
  xdotool key --clearmodifiers "$1"
  if [ -n "${2-}" ]; then
    wait_spoken "$(printf '%s' "$2" | sed 's/[][\\.*^$+?(){}|]/\\&/g')" 4 "$from" $orca $sd $gm ||
      missing+=("$2")
  else
    wait_spoken '^notification ' 4 "$from" $orca $sd $gm || missing+=("a notification after $1")
  fi
}
# An Amateur game to its end, with a refused move and Pass on its way and
# four passes of the player's.
if [ $# -eq 0 ]; then
  set -- "d3|You played d3." "again|d3: you cannot play there." \
    "pass|You cannot pass now: you have a move." \
    d6 f5 g3 b4 d2 d7 b6 f3 h3 h5 g6 g7 g2 c3 b1 b3 g8 e8 e1 c1 f1 \
    "g1|You have no move: press Pass." "pass|You passed." c7 "pass|You passed." a2 \
    "pass|You passed." "pass|You passed." a5 a7 "b7|Morvo wins."
fi
press Tab a1
at=a1
for step in "$@"; do
  action=${step%%|*}
  expected=; [ "$action" != "$step" ] && expected=${step#*|}
  case $action in
    keys:*)
      for key in $(tr , ' ' <<<"${action#keys:}"); do xdotool key --clearmodifiers "$key"; sleep 0.5; done ;;
    pass)
      press Tab Pass
      command_key space "$expected"
      press shift+Tab "$at" ;;
    again) command_key Return "$expected" ;;
    *)
      move_to "$action"
      command_key Return "$expected" ;;
  esac
done
sleep 1

# 6. Report and judge.
after=$(spoken | tail -n +$((mark + 1)))
[ -n "$after" ] && printf '%s\n' "$after" | sed 's/^/SPOKEN: /'
alive $orca || broken "Orca exited during the test: $(tail -n 1 "$w/orca.out")"
alive $sd || broken "speech-dispatcher exited during the test"
[ -n "$after" ] || broken "nothing at all was spoken after the key presses"
alive $gm || broken "the game exited during the test: $(tail -n 1 "$w/game.out")"
for sentence in "${missing[@]}"; do echo "MISSING: Orca did not speak \"$sentence\""; done
[ ${#missing[@]} -eq 0 ] || exit 1
echo "RESULT: Orca spoke every sentence expected"
exit 0
