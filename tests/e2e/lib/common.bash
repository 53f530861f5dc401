# Shared steps of the end-to-end tests: a private X server, a lesson folder,
# the real program started in it, and waiting for its windows.
set -euo pipefail

SETOR_BIN="$(realpath "$1")"
SETUP_BIN="$(realpath "$2")"
SOURCE_DIR="$(realpath "$3")"
WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""

MOUNTS=()

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  for m in "${MOUNTS[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# A test that needs what this machine cannot give is skipped, not failed.
skip() { echo "SKIP: $*"; exit 77; }

# On failure a screenshot of the screen is kept for whoever looks into it.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "${TMPDIR:-/tmp}/setor-e2e-$(basename "$0" .sh).png" 2>/dev/null || true
  exit 1
}

# A private X server on a free display, away from the low numbers that
# desktops and other tests use. It counts as started only while our own
# server answers, so a server still going away is never taken for ours.
start_x() {
  for _ in $(seq 20); do
    local n=$(( 100 + RANDOM % 400 ))
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      kill -0 "$XVFB_PID" 2>/dev/null || break
      if xdpyinfo >/dev/null 2>&1; then
        sleep 0.2
        kill -0 "$XVFB_PID" 2>/dev/null && xdpyinfo >/dev/null 2>&1 && return 0
        break
      fi
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  fail "no X server could be started"
}

# A lesson folder; the program runs with it as its current folder, where
# it reads its configuration file and writes its files.
make_lesson() {
  LESSON="$WORK/lesson"
  mkdir -p "$LESSON"
}

# Writes the lesson's configuration file from a settings file (default: the
# classroom configuration).
configure_lesson() {
  "$SETUP_BIN" write "${1:-$SOURCE_DIR/config/classroom.settings}" "$LESSON/MASIVI2D.UFG"
}

launch_setor() {
  (cd "$LESSON" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb HOME="$WORK/home" "$SETOR_BIN" >"$WORK/setor.log" 2>&1) &
  APP_PID=$!
}

# Starts the program. Should the X server have gone in the meantime (the
# program then cannot connect at all), a new one is started once.
start_setor() {
  launch_setor
  for _ in $(seq 15); do
    kill -0 "$APP_PID" 2>/dev/null && { sleep 0.1; continue; }
    if grep -q "could not connect to display" "$WORK/setor.log"; then
      echo "note: the X server went away; starting a new one" >&2
      kill "$XVFB_PID" 2>/dev/null || true
      wait "$XVFB_PID" 2>/dev/null || true
      start_x
      launch_setor
    fi
    break
  done
}

# Prints the id of the first visible window whose title matches, waiting up to $2 s.
wait_window() {
  local pattern="$1" limit="${2:-20}" id=""
  for _ in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    # A mapped window takes input once it has been drawn.
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return 0; }
    kill -0 "$APP_PID" 2>/dev/null || { cat "$WORK/setor.log" >&2; fail "setor exited"; }
    sleep 0.1
  done
  cat "$WORK/setor.log" >&2
  fail "no window titled like '$pattern'"
}

# Writes settings derived from the classroom configuration, with sed
# expressions applied, and configures the lesson with them.
configure_with() {
  sed "$@" "$SOURCE_DIR/config/classroom.settings" > "$WORK/test.settings"
  configure_lesson "$WORK/test.settings"
}

# The answers log's name follows switch 31 of the settings in use.
answers_log_name() {
  if grep -qE '^switch 31 1\b' "${1:-$WORK/test.settings}"; then echo OTGOVORI.TXT; else echo OTGOVORI_TEKST.TXT; fi
}

# Clicks at a point of the screen and lets the program react.
click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-0.4}"; }

# Answers the open message box with a key: y (Yes), n (No) or Return (default).
answer_box() {
  local box
  box=$(wait_window "^Електронен урок$" 10)
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key "$1"
  sleep 0.4
}

# Opens a menu of the window at the top left by its x position and picks its
# n-th item with the keyboard (n = 0: the menu itself is the command).
menu_pick() {
  click_at "$1" 8
  if [ "${2:-0}" -gt 0 ]; then
    for _ in $(seq "$2"); do xdotool key Down; done
    xdotool key Return
    sleep 0.4
  fi
}

# Bytes of a text in Windows-1251, written to a file.
cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t WINDOWS-1251; }

assert_file_bytes() {
  local file="$1" expected="$2"
  [ -f "$file" ] || fail "$file was not written"
  cmp -s "$file" "$expected" || { echo "got:"; od -c "$file" | head -20; echo "expected:"; od -c "$expected" | head -20; fail "$file differs"; }
}
