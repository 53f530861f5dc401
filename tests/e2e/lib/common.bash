# Shared steps of the end-to-end tests: a private X server, a lesson folder,
# the real program started in it, and waiting for its windows.
set -euo pipefail

SETOR_BIN="$1"
SETUP_BIN="$2"
SOURCE_DIR="$3"
WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_x() {
  for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
  done
  fail "no X server could be started"
}

# A lesson folder with the program in it; extra files may be added after.
make_lesson() {
  LESSON="$WORK/lesson"
  mkdir -p "$LESSON"
  cp "$SETOR_BIN" "$LESSON/setor"
}

# Writes the lesson's configuration file from a settings file (default: the
# classroom configuration).
configure_lesson() {
  "$SETUP_BIN" write "${1:-$SOURCE_DIR/config/classroom.settings}" "$LESSON/MASIVI2D.UFG"
}

start_setor() {
  (cd "$LESSON" && env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb ./setor >"$WORK/setor.log" 2>&1) &
  APP_PID=$!
}

# Prints the id of the first visible window whose title matches, waiting up to $2 s.
wait_window() {
  local pattern="$1" limit="${2:-20}" id=""
  for _ in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$APP_PID" 2>/dev/null || { cat "$WORK/setor.log" >&2; fail "setor exited"; }
    sleep 0.1
  done
  cat "$WORK/setor.log" >&2
  fail "no window titled like '$pattern'"
}
