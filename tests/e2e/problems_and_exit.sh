#!/usr/bin/env bash
# A pupil in the real windows: types an answer, sees the time run out and the
# author's solution, returns to the lesson and back, refuses to switch
# problems, answers problems 2 and 7 and leaves; the files the program wrote
# hold exactly what the pupil and the author wrote.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_with -e 's/^switch 16 0/switch 16 1/' -e 's/^switch 25 1/switch 25 0/' -e 's/^kept .*/kept 35/' \
  -e 's/^listed .*/listed 10/' -e '/^today /d' -e '/^problem [127] /d' -e '$a problem 1 level 1 hint 1 budget 3' \
  -e '$a problem 2 level 1 hint 100 budget 300' -e '$a problem 7 level 1 hint 100 budget 300'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null

menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
label() { sed -n "$(( $1 + 1 ))p" "$SOURCE_DIR/content/Kelo_Zad/Uslowie_L_0.lst" | tr -d '\r'; }
choose_problem() { click_named "list item" "$(label "$1")" "$PROBLEMS_WINDOW"; }

# A short answer for problem 1 (too short for the log), then the time runs out.
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 's=0;'
wait_locked "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 'XYZ'   # the box is locked now: nothing changes

# The author's solution, as the lesson stores it, is what "Решение на автора" saves.
menu_pick "$PROBLEMS_WINDOW" "Запис" "Решение на автора"
first=$(sed -n 2p "$SOURCE_DIR/content/Kelo_Zad/Redowe_L_2.lst" | tr -d '\r')
{
  tail -n +"$((first + 1))" "$SOURCE_DIR/content/Kelo_Zad/Uslowie_L/01.lst" | tr -d '\r' | while IFS= read -r line; do
    printf '\r\n%s' "$line"
  done
} | iconv -f UTF-8 -t WINDOWS-1251 > "$WORK/solution.expected"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/solution.expected"

menu_pick "$PROBLEMS_WINDOW" "Запис" "Запис само решение"
cp1251 's=0;' > "$WORK/answer1.expected"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/answer1.expected"

# Back to the lesson and again to the problems: the answer is still there.
menu_pick "$PROBLEMS_WINDOW" "Връщане към урока"
wait_window "$LESSON_WINDOW" 10 >/dev/null
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
rm "$LESSON/MASIVI2D_01.TXT"
menu_pick "$PROBLEMS_WINDOW" "Запис" "Запис само решение"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/answer1.expected"

# "No" to switching: the selection goes back to problem 1.
choose_problem 2
answer_box Return
rm "$LESSON/MASIVI2D_01.TXT"
menu_pick "$PROBLEMS_WINDOW" "Запис" "Запис само решение"
assert_file_bytes "$LESSON/MASIVI2D_01.TXT" "$WORK/answer1.expected"
[ -e "$LESSON/MASIVI2D_02.TXT" ] && fail "problem 2 was chosen although the pupil said No"

# Problem 2, with Yes, and its answer.
choose_problem 2
answer_box y
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 'sum += a[i][j];'
# Down to problem 7 by the keyboard: browsing asks nothing, Enter asks once
# and then the answer box of problem 7 has the keyboard.
choose_problem 2
keys Down Down Down Down Down
[ -z "$(xdotool search --onlyvisible --name "$QUESTION_WINDOW" 2>/dev/null || true)" ] || fail "browsing asked a question"
keys Return
answer_box y
wait_focus "text|Отговор на задача 7"
xdotool type --delay 30 'cout << a[2][3];'
menu_pick "$PROBLEMS_WINDOW" "Запис" "Запис само решение"
cp1251 'cout << a[2][3];' > "$WORK/answer7.expected"
assert_file_bytes "$LESSON/MASIVI2D_07.TXT" "$WORK/answer7.expected"

# Leave: back to the lesson, "Изход", Yes.
leave_from_problems
printf 'Има въведен текст по следните задачи:\r\nЗадача  2\r\nsum += a[i][j];\r\nЗадача  7\r\ncout << a[2][3];\r\n' |
  iconv -f UTF-8 -t WINDOWS-1251 > "$WORK/log.expected"
assert_file_bytes "$LESSON/$(answers_log_name)" "$WORK/log.expected"
echo "1 passed, 0 failed"
