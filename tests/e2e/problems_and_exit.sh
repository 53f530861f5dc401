#!/usr/bin/env bash
# A pupil in the real windows: types an answer, sees the time run out and the
# author's solution, returns to the lesson and back, refuses to switch
# problems, answers problems 2 and 7 and leaves; the files the program wrote
# hold exactly what the pupil and the author wrote.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_with -e 's/^switch 16 0/switch 16 1/' -e 's/^switch 25 1/switch 25 0/' -e 's/^kept .*/kept 35/' \
  -e 's/^listed .*/listed 10/' -e '/^problem [127] /d' -e '$a problem 1 level 1 hint 1 budget 3' \
  -e '$a problem 2 level 1 hint 100 budget 300' -e '$a problem 7 level 1 hint 100 budget 300'
start_setor
wait_window "Сетор - урочно съдържание" 30 >/dev/null

LESSON_MENU_TASKS=256
MENU_BACK=73
MENU_SAVE=449
ANSWER_X=200; ANSWER_Y=470
LIST_X=60; LIST_ROW0=206

menu_pick $LESSON_MENU_TASKS
wait_window "^Ведан - задачи [+] речник$" 10 >/dev/null

# A short answer for problem 1 (too short for the log), then the time runs out.
click_at $ANSWER_X $ANSWER_Y
xdotool type --delay 30 's=0;'
sleep 4.5
xdotool type --delay 30 'XYZ'   # the box is locked now: nothing changes

# The author's solution, as the lesson stores it, is what "Решение на автора" saves.
menu_pick $MENU_SAVE 3
first=$(sed -n 2p "$SOURCE_DIR/content/Kelo_Zad/Redowe_L_2.lst" | tr -d '\r')
{
  tail -n +"$((first + 1))" "$SOURCE_DIR/content/Kelo_Zad/Uslowie_L/01.lst" | tr -d '\r' | while IFS= read -r line; do
    printf '\r\n%s' "$line"
  done
} | iconv -f UTF-8 -t WINDOWS-1251 > "$WORK/solution.expected"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/solution.expected"

menu_pick $MENU_SAVE 2
cp1251 's=0;' > "$WORK/answer1.expected"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/answer1.expected"

# Back to the lesson and again to the problems: the answer is still there.
menu_pick $MENU_BACK
wait_window "Сетор - урочно съдържание" 10 >/dev/null
menu_pick $LESSON_MENU_TASKS
wait_window "^Ведан - задачи [+] речник$" 10 >/dev/null
rm "$LESSON/MASIVI2D_01.TXT"
menu_pick $MENU_SAVE 2
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/answer1.expected"

# "No" to switching: the selection goes back to problem 1.
click_at $LIST_X $((LIST_ROW0 + 18))
answer_box Return
rm "$LESSON/MASIVI2D_01.TXT"
menu_pick $MENU_SAVE 2
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/answer1.expected"
[ -e "$LESSON/MASIVI2D_02.TXT" ] && fail "problem 2 was chosen although the pupil said No"

# Problem 2, with Yes, and its answer.
click_at $LIST_X $((LIST_ROW0 + 18))
answer_box alt+Cyrillic_de
click_at $ANSWER_X $ANSWER_Y
xdotool type --delay 30 'sum += a[i][j];'
# Down to problem 7 by the keyboard, one question a row.
click_at $LIST_X $((LIST_ROW0 + 18))
for _ in 1 2 3 4 5; do
  xdotool key Down
  answer_box alt+Cyrillic_de
done
click_at $ANSWER_X $ANSWER_Y
xdotool type --delay 30 'cout << a[2][3];'
menu_pick $MENU_SAVE 2
cp1251 'cout << a[2][3];' > "$WORK/answer7.expected"
assert_file_bytes "$LESSON/MASIVI2D_07.TXT" "$WORK/answer7.expected"

# Leave: back to the lesson, "Изход", Yes.
menu_pick $MENU_BACK
wait_window "Сетор - урочно съдържание" 10 >/dev/null
menu_pick 28
answer_box alt+Cyrillic_de
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end"
printf 'Има въведен текст по следните задачи:\r\nЗадача  2\r\nsum += a[i][j];\r\nЗадача  7\r\ncout << a[2][3];\r\n' |
  iconv -f UTF-8 -t WINDOWS-1251 > "$WORK/log.expected"
assert_file_bytes "$LESSON/$(answers_log_name)" "$WORK/log.expected"
echo "1 passed, 0 failed"
