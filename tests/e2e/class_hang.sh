#!/usr/bin/env bash
# A class folder that stops answering, as a network share whose server went
# away (lib/hanging_folder.py: every file operation in it waits forever).
# The lesson goes on, typing shows at once, its own copy of the results file
# keeps up, and leaving ends it within moments; the class view on that
# folder opens and answers the keyboard, and closes.
source "$(dirname "$0")/lib/common.bash"
[ "$(id -u)" = 0 ] || skip "mounting a FUSE folder needs root here"
/usr/bin/python3 -c "import fusepy" 2>/dev/null || skip "python3-fusepy is not installed (scripts/install-deps.sh --tests)"
CLASS_BIN="$(realpath "$(dirname "$SETUP_BIN")/../class/setor-class")"
start_x
make_lesson
configure_with -e 's/^switch 16 0/switch 16 1/'

CLASS="$WORK/class"
mkdir -p "$CLASS"
/usr/bin/python3 "$LIB_DIR/hanging_folder.py" "$CLASS" >"$WORK/fuse.log" 2>&1 &
FUSE_PID=$!
MOUNTS+=("$CLASS")
for _ in $(seq 50); do mountpoint -q "$CLASS" && break; sleep 0.1; done
mountpoint -q "$CLASS" || skip "FUSE cannot mount here: $(cat "$WORK/fuse.log")"
# Killing the folder's own process aborts its connection: whatever still
# waits in it fails, and the folder can be unmounted.
trap 'kill -9 $FUSE_PID 2>/dev/null; wait $FUSE_PID 2>/dev/null || true; cleanup' EXIT

# The program has ended once its main thread has: a thread of it that is
# inside the folder stays there (in the kernel, beyond any program's reach)
# until the folder answers or is unmounted, and keeps the process as a
# zombie without windows until then.
ends_within() {
  local limit="$1" start=$SECONDS state
  while (( SECONDS - start < limit )); do
    state=$(awk '{ print $3 }' "/proc/$APP_PID/stat" 2>/dev/null || echo gone)
    [ "$state" = Z ] || [ "$state" = gone ] && { APP_PID=""; return 0; }
    sleep 0.1
  done
  fail "$2 did not end within $limit s"
}

export SETOR_CLASS_DIR="$CLASS"
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 'int a[2][2];'
lesson_copy() {
  local limit="$1" want="$2" start=$SECONDS f
  while (( SECONDS - start < limit )); do
    for f in "$LESSON"/*.setor.json; do [ -f "$f" ] && grep -qF "\"answer\": \"$want\"" "$f" && return 0; done
    sleep 0.2
  done
  fail "the lesson folder's results file does not hold '$want' after $limit s"
}
lesson_copy 6 'int a[2][2];'
# The writer for the class folder is stuck by now; the lesson is not.
xdotool type --delay 30 ' a[0][0] = 1;'
[ "$(text_of text "$ANSWER_BOX" "$PROBLEMS_WINDOW")" = 'int a[2][2]; a[0][0] = 1;' ] || fail "typing was held up"
lesson_copy 6 'int a[2][2]; a[0][0] = 1;'

menu_pick "$PROBLEMS_WINDOW" "Връщане към урока"
wait_window "$LESSON_WINDOW" 10 >/dev/null
menu_pick "$LESSON_WINDOW" "Изход"
answer_box y
ends_within 10 "the lesson"
APP_PID=""
grep -q '"ended": true' "$LESSON"/*.setor.json || fail "the lesson folder's last results file is not marked ended"

# The class view on the same folder.
(exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$WORK/home" \
  "$CLASS_BIN" "$CLASS" >"$WORK/class.log" 2>&1) &
APP_PID=$!
export SETOR_A11Y_APP=setor-class
win=$(wait_window "^Класът" 20)
xdotool windowactivate --sync "$win" 2>/dev/null || true
click_named text "Търсене:"
xdotool type --delay 30 'PC'
[ "$(text_of text "Търсене:")" = PC ] || fail "the class view does not answer the keyboard"
keys ctrl+q
ends_within 10 "the class view"
APP_PID=""
echo "1 passed, 0 failed"
