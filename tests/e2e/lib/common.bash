# Shared steps of the end-to-end tests: a private X server, a lesson folder,
# the real program started in it, and waiting for its windows.
set -euo pipefail

SETOR_BIN="$(realpath "$1")"
SETUP_BIN="$(realpath "$2")"
SOURCE_DIR="$(realpath "$3")"
WORK="$(mktemp -d)"
LIB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
XVFB_PID=""
WM_PID=""
APP_PID=""
DBUS_PID=""
ATSPI_PID=""
ORCA_PID=""

MOUNTS=()

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  for p in "$ORCA_PID" "$ATSPI_PID" "$DBUS_PID" "$WM_PID"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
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
# desktops and other tests use, with a window manager as on a classroom
# machine and an accessibility bus, through which the tests see the
# program as a screen reader does. The server counts as started only while
# our own server answers, so a server still going away is never taken for ours.
start_x() {
  start_server
  openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  start_a11y_bus
  # The window manager is ready once it has claimed the screen.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# A session bus of the test's own with the accessibility bus on it.
start_a11y_bus() {
  local env
  env=$(dbus-launch --sh-syntax) || skip "no D-Bus session bus"
  eval "$env"
  DBUS_PID="$DBUS_SESSION_BUS_PID"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  ATSPI_PID=$!
}

start_server() {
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
  (cd "$LESSON" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    HOME="$WORK/home" "$SETOR_BIN" >"$WORK/setor.log" 2>&1) &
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
      start_server
      openbox --sm-disable >/dev/null 2>&1 &
      WM_PID=$!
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

# The lesson's windows and controls as a person knows them.
LESSON_WINDOW="^Сетор - урочно съдържание"
PROBLEMS_WINDOW="^Ведан - задачи [+] речник$"
QUESTION_WINDOW="^Електронен урок$"
PROBLEM_LIST="Задачи"
# Called by the problem shown: "Отговор на задача 2".
ANSWER_BOX="~^Отговор на задача"

# The program as a screen reader sees it (see lib/a11y.py).
a11y() { /usr/bin/python3 "$LIB_DIR/a11y.py" "$@"; }

# Clicks at a point of the screen and lets the program react.
click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-0.4}"; }

# Clicks the control a person knows by its role and name, in the window
# whose title matches $3 (any shown window when empty); $4 the button.
click_named() {
  local at
  at=$(a11y ${3:+--window "$3"} center "$1" "$2") || fail "no $1 '$2' to click"
  # shellcheck disable=SC2086
  click_at $at "${4:-1}"
}

# The text a control shows, as a screen reader reads it.
text_of() { a11y ${3:+--window "$3"} text "$1" "$2"; }

# Presses keys in the focused window and releases each, so no key is left
# repeating.
keys() {
  local k
  for k in "$@"; do
    xdotool keydown "$k"
    xdotool keyup "$k"
    sleep 0.15
  done
  sleep 0.3
}

# The role and name of the control that has the keyboard, "role|name".
focused() { a11y focused; }

# Waits until the focused control is the one given ("role|name").
wait_focus() {
  local want="$1" now=""
  for _ in $(seq 100); do
    now=$(focused 2>/dev/null || true)
    [ "$now" = "$want" ] && return 0
    sleep 0.1
  done
  fail "the keyboard is at '$now', not at '$want'"
}

# Answers the open message box with a key: y (Yes), n (No) or Return (default).
answer_box() {
  local box
  box=$(wait_window "$QUESTION_WINDOW" 10)
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  case "$1" in
    y) click_named "push button" "Да" "$QUESTION_WINDOW" ;;
    n) click_named "push button" "Не" "$QUESTION_WINDOW" ;;
    *) keys "$1" ;;
  esac
  sleep 0.3
}

# Chooses a menu of the window whose title matches $1 by its caption, and
# then, when given, an item of it by its caption.
menu_pick() {
  local window="$1" menu="$2" item="${3:-}"
  click_named "menu item" "$menu" "$window"
  [ -n "$item" ] && click_named "menu item" "$item"
  sleep 0.2
}

# "Изход" from the problems window: back to the lesson, the menu and "Да";
# the program must be gone within $1 seconds (default 5).
leave_from_problems() {
  menu_pick "$PROBLEMS_WINDOW" "Връщане към урока"
  wait_window "$LESSON_WINDOW" 10 >/dev/null
  menu_pick "$LESSON_WINDOW" "Изход"
  answer_box y
  for _ in $(seq $(( ${1:-5} * 10 ))); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "the lesson did not end"
  APP_PID=""
}

# Bytes of a text in Windows-1251, written to a file.
cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t WINDOWS-1251; }

assert_file_bytes() {
  local file="$1" expected="$2"
  [ -f "$file" ] || fail "$file was not written"
  cmp -s "$file" "$expected" || { echo "got:"; od -c "$file" | head -20; echo "expected:"; od -c "$expected" | head -20; fail "$file differs"; }
}

# Milliseconds of the wall clock, to measure the time around an action: a
# busy machine slows the lesson's timers, so a timed check bounds what it
# expects by the time the action really took, never by a fixed allowance.
clock_ms() { date +%s%3N; }
# Whole seconds since a clock_ms reading, rounded up.
seconds_since() { echo $(( ($(clock_ms) - $1 + 999) / 1000 )); }

# Waits until a text box is locked (no longer editable), up to $3 s.
wait_locked() {
  for _ in $(seq $(( ${3:-30} * 10 ))); do
    a11y ${2:+--window "$2"} states text "$1" | grep -qw editable || return 0
    sleep 0.1
  done
  fail "'$1' is still editable"
}
