#!/usr/bin/env bash
# Saving into a read-only lesson folder and onto a full disk: a clear message
# in Bulgarian with the reason, no crash, no partial file, earlier files
# unchanged; an answers log that the folder refuses goes to the user's
# documents, and the message says where; a log that can go nowhere leaves the
# choice to stay or to leave with the user.
source "$(dirname "$0")/lib/common.bash"
[ "$(id -u)" = 0 ] || skip "mounting a read-only folder and a tiny disk needs root"
start_x

open_problems() {
  wait_window "$LESSON_WINDOW" 30 >/dev/null
  menu_pick "$LESSON_WINDOW" "Задачи/Речник"
  wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
}
save_answer() { menu_pick "$PROBLEMS_WINDOW" "Запис" "Запис само решение"; }

# The open box says this (a regular expression), as a screen reader reads it.
box_says() {
  a11y --window "$QUESTION_WINDOW" --timeout 5 find label "~$1" >/dev/null || fail "the box does not say: $1"
}

# Saving fails with a box that names the file and the reason; the program goes on.
expect_save_refused() {
  save_answer
  wait_window "$QUESTION_WINDOW" 10 >/dev/null
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
  box_says "MASIVI2D_01\.TXT\nПричина: $1\."
  answer_box Return
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after the message"
}

# A folder made read-only by a bind mount onto itself.
mount_read_only() {
  mount --bind "$1" "$1" || skip "bind mounts are not allowed here"
  MOUNTS+=("$1")
  mount -o remount,bind,ro "$1" || skip "read-only remounts are not allowed here"
}

# A new run with an answer typed to problem 1.
start_with_answer() {
  start_setor
  open_problems
  click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
  xdotool type --delay 20 "$1"
}

# "Изход" from the problems window: back to the lesson, the menu, and "Да".
leave() {
  menu_pick "$PROBLEMS_WINDOW" "Връщане към урока"
  wait_window "$LESSON_WINDOW" 10 >/dev/null
  menu_pick "$LESSON_WINDOW" "Изход"
  answer_box y
}

expect_ended() {
  for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "$1"
  APP_PID=""
}

# The results file of the run may be there too, but only whole.
no_partial_files() {
  local extra f
  extra=$(ls -A "$LESSON" | grep -vxE "$1|[^/]+\.setor\.json" || true)
  [ -z "$extra" ] || fail "partial files left: $extra"
  for f in "$LESSON"/*.setor.json; do
    [ -e "$f" ] || continue
    /usr/bin/python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$f" || fail "a partial results file: $f"
  done
}

# 1. A read-only lesson folder.
make_lesson
configure_with -e 's/^switch 16 0/switch 16 1/'
mkdir -p "$WORK/home"
mount_read_only "$LESSON"
start_with_answer 'int a[3][4];'
expect_save_refused "носителят е само за четене"
no_partial_files 'MASIVI2D\.UFG'
# Leaving: the log goes to the user's documents, the box says why and where,
# and the program ends.
leave
wait_window "$QUESTION_WINDOW" 10 >/dev/null
box_says "Причина: носителят е само за четене\.\nЗаписан е тук:\n$WORK/home/Documents/OTGOVORI"
answer_box Return
expect_ended "the program did not end"
log=$(ls "$WORK"/home/Documents/OTGOVORI*.TXT "$WORK"/home/OTGOVORI*.TXT 2>/dev/null | head -1 || true)
[ -n "$log" ] || fail "the answers log was kept nowhere"
printf 'Има въведен текст по следните задачи:\r\nЗадача  1\r\nint a[3][4];\r\n' | iconv -f UTF-8 -t WINDOWS-1251 > "$WORK/log.expected"
assert_file_bytes "$log" "$WORK/log.expected"

# 2. Neither the lesson folder nor the user's own folder takes the log: the
# box says so and asks; No, the default, keeps the lesson open, Yes ends it.
rm -f "$WORK"/home/Documents/OTGOVORI*.TXT "$WORK"/home/OTGOVORI*.TXT
mount_read_only "$WORK/home"
start_with_answer 'int b[2][2];'
leave
wait_window "$QUESTION_WINDOW" 10 >/dev/null
box_says "В папката на потребителя:\n$WORK/home/Documents/$(answers_log_name)\nПричина: носителят е само за четене\."
box_says "Желаете ли изход от урока без дневника\?"
answer_box Return
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended although the default answer was No"
wait_window "$LESSON_WINDOW" 5 >/dev/null
menu_pick "$LESSON_WINDOW" "Изход"
answer_box y
answer_box y
expect_ended "the program did not end after Yes"
[ -z "$(find "$WORK" -name 'OTGOVORI*' 2>/dev/null)" ] || fail "a log appeared although no folder took it"
umount "$WORK/home"
umount "$LESSON"
MOUNTS=()

# 3. A full disk: a tiny file system of its own.
rm -rf "$LESSON"
mkdir -p "$LESSON"
dd if=/dev/zero of="$WORK/disk.img" bs=1k count=512 status=none
mkfs.ext2 -q -F "$WORK/disk.img" >/dev/null 2>&1 || skip "mkfs.ext2 is not available"
mount -o loop "$WORK/disk.img" "$LESSON" || skip "loop mounts are not allowed here"
MOUNTS+=("$LESSON")
rmdir "$LESSON/lost+found" 2>/dev/null || true
configure_with -e 's/^switch 16 0/switch 16 1/'
start_with_answer 's=0;'
save_answer
cp1251 's=0;' > "$WORK/first.expected"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/first.expected"
dd if=/dev/zero of="$LESSON/fill" bs=1k status=none 2>/dev/null || true
sync
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 5 ' for (int i = 0; i < n; i++) for (int j = 0; j < m; j++) s += a[i][j];'
expect_save_refused "дискът е пълен"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/first.expected"
no_partial_files 'MASIVI2D\.UFG|MASIVI2D_01\.TXT|fill'
echo "1 passed, 0 failed"
