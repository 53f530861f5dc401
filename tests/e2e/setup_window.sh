#!/usr/bin/env bash
# The window "Настройка на урока", driven by the keyboard as a teacher would:
# started in an empty folder, "Запис" writes exactly the file that the command
# line writes from the classroom settings; started on a file, a level changed
# in the problems table is read back by "show", and nothing is written before
# "Запис".
source "$(dirname "$0")/lib/common.bash"
start_x
# A window manager gives the window the focus as on a desktop.
command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & }
make_lesson

start_setup() {
  (cd "$LESSON" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb HOME="$WORK/home" "$SETUP_BIN" >"$WORK/setor.log" 2>&1) &
  APP_PID=$!
  WINDOW=$(wait_window "^Настройка на урока" 30)
  xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
  sleep 0.3
}

key() { xdotool key "$@"; sleep 0.3; }

wait_exit() {
  for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || { APP_PID=""; return 0; }; sleep 0.1; done
  fail "setor-setup did not end"
}

wait_file() {
  for _ in $(seq 50); do [ -f "$1" ] && return 0; sleep 0.1; done
  fail "$1 was not written"
}

mkdir -p "$WORK/expected"
"$SETUP_BIN" write "$SOURCE_DIR/config/classroom.settings" "$WORK/expected/MASIVI2D.UFG" >/dev/null

# 1. An empty folder: the classroom defaults, saved with Ctrl+S.
start_setup
[ -e "$LESSON/MASIVI2D.UFG" ] && fail "a file was written before saving"
key ctrl+s
wait_file "$LESSON/MASIVI2D.UFG"
assert_file_bytes "$LESSON/MASIVI2D.UFG" "$WORK/expected/MASIVI2D.UFG"
key ctrl+q
wait_exit

# 2. On that file: page "Задачи" (Alt+З), the table (Alt+Т), problem 16's level.
cp "$LESSON/MASIVI2D.UFG" "$WORK/before.UFG"
start_setup
key alt+Cyrillic_ze
key alt+Cyrillic_te
key ctrl+Home
key Right Right
for _ in $(seq 15); do xdotool key Down; done
key F2
key ctrl+a
key 3
key Return
cmp -s "$LESSON/MASIVI2D.UFG" "$WORK/before.UFG" || fail "the file changed before saving"
key ctrl+s
key ctrl+q
wait_exit
shown=$("$SETUP_BIN" show "$LESSON/MASIVI2D.UFG")
grep -q '^problem 16 level 3 hint 1 budget 48 ' <<<"$shown" || { grep '^problem 1[5-7] ' <<<"$shown"; fail "problem 16 is not at level 3"; }
# Only that value changed.
[ "$(grep -c '^problem .* level 3 ' <<<"$shown")" -eq 9 ] || fail "another level changed"
echo "PASS"
