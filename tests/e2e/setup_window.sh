#!/usr/bin/env bash
# The window "Настройка на урока" as a teacher meets it: started in an empty
# folder, "Запис" writes exactly the file that the command line writes from
# the classroom settings; started on a file, a level changed in the problems
# table with the keyboard alone is read back by "show", and nothing is
# written before "Запис". A screen reader finds every control by its name.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
export SETOR_A11Y_APP=setor-setup
SETUP_WINDOW="^Настройка на урока"

start_setup() {
  (cd "$LESSON" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    HOME="$WORK/home" "$SETUP_BIN" >"$WORK/setor.log" 2>&1) &
  APP_PID=$!
  local window
  window=$(wait_window "$SETUP_WINDOW" 30)
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 0.3
}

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

# 1. An empty folder: the classroom defaults, saved with the button "Запис".
start_setup
problems=$(a11y check) || fail "controls a screen reader cannot name: $problems"
[ -e "$LESSON/MASIVI2D.UFG" ] && fail "a file was written before saving"
click_named "push button" "Запис" "$SETUP_WINDOW"
wait_file "$LESSON/MASIVI2D.UFG"
assert_file_bytes "$LESSON/MASIVI2D.UFG" "$WORK/expected/MASIVI2D.UFG"
keys ctrl+q
wait_exit

# 2. On that file, by the keyboard: page "Задачи" (Alt+З), the table (Alt+Т),
# problem 16's level (third column, sixteenth row), F2 to edit.
cp "$LESSON/MASIVI2D.UFG" "$WORK/before.UFG"
before=$("$SETUP_BIN" show "$WORK/before.UFG")
grep -q '^problem 16 level [12] ' <<<"$before" || fail "problem 16 was already at level 3"
start_setup
keys alt+Cyrillic_ze
# The table's key works once its page is shown: on a busy machine, again.
for _ in $(seq 20); do
  keys alt+Cyrillic_te
  [ "$(focused 2>/dev/null || true)" = "table|Таблица на задачите" ] && break
done
wait_focus "table|Таблица на задачите"
keys ctrl+Home Right Right
for _ in $(seq 15); do keys Down; done
keys F2 ctrl+a 3 Return
cmp -s "$LESSON/MASIVI2D.UFG" "$WORK/before.UFG" || fail "the file changed before saving"
keys ctrl+s ctrl+q
wait_exit
shown=$("$SETUP_BIN" show "$LESSON/MASIVI2D.UFG")
grep -q '^problem 16 level 3 ' <<<"$shown" || { grep '^problem 1[5-7] ' <<<"$shown"; fail "problem 16 is not at level 3"; }
# Only that value changed.
[ "$(grep -c '^problem .* level 3 ' <<<"$shown")" -eq $(($(grep -c '^problem .* level 3 ' <<<"$before") + 1)) ] ||
  fail "another level changed"
echo "PASS"
