#!/usr/bin/env bash
# A problem chosen in the times-and-types window counts its own time, as one
# chosen in the problem list does: after the previous problem's time-out it
# can still be answered; choosing the current problem keeps its countdown;
# "Не" to the switch keeps the countdown where it stood.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_with -e 's/^switch 16 0/switch 16 1/' -e 's/^switch 25 1/switch 25 0/' -e '/^problem [12] /d' \
  -e '$a problem 1 level 1 hint 100 budget 3' -e '$a problem 2 level 1 hint 100 budget 300'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null

TYPES_WINDOW="^Тип и сложност на задачи$"

# The whole seconds left, as a screen reader reads the countdown's name
# ("Оставащо време: 4 мин. 51 с").
countdown() {
  local left
  left=$(a11y --window "$PROBLEMS_WINDOW" dump | sed -n "s/^ *\[label\] 'Оставащо време: \([^']*\)'.*/\1/p" | head -n 1)
  if [[ "$left" =~ ^([0-9]+)\ мин\.\ ([0-9]+)\ с$ ]]; then
    echo $(( BASH_REMATCH[1] * 60 + BASH_REMATCH[2] ))
  elif [[ "$left" =~ ^([0-9]+)\ с$ ]]; then
    echo "${BASH_REMATCH[1]}"
  fi
}

choose_by_level() {
  menu_pick "$PROBLEMS_WINDOW" "Ниво/Вид на задачи"
  wait_window "$TYPES_WINDOW" 10 >/dev/null
  click_named "list item" "Сложност 1 за задача $1" "$TYPES_WINDOW"
}

saved_answer_is() {
  menu_pick "$PROBLEMS_WINDOW" "Запис" "Запис само решение"
  cp1251 "$2" > "$WORK/expected"
  assert_file_bytes "$LESSON/MASIVI2D_0$1.TXT" "$WORK/expected"
}

# Problem 1's three seconds run out.
sleep 4.5

# Problem 2 by its level, "Да": its own 300 seconds, and its answer box takes typing.
choose_by_level 2
answer_box y
sleep 1.5
seconds=$(countdown)
[ -n "$seconds" ] && [ "$seconds" -ge 296 ] && [ "$seconds" -le 299 ] ||
  fail "problem 2 shows '$seconds' seconds instead of its own 300"
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 'x = 2;'
saved_answer_is 2 'x = 2;'

# Problem 2 again, the current one: nothing is asked and the countdown goes on.
before=$(countdown)
choose_by_level 2
sleep 1
[ -z "$(xdotool search --onlyvisible --name "$QUESTION_WINDOW" 2>/dev/null || true)" ] || fail "choosing the current problem asked a question"
now=$(countdown)
[ "$now" -le "$before" ] && [ "$now" -ge $((before - 4)) ] || fail "the countdown went from $before to $now"

# Problem 3 by its level, "Не": problem 2 stays, its countdown where it stood.
before=$(countdown)
choose_by_level 3
answer_box n
now=$(countdown)
[ "$now" -le "$before" ] && [ "$now" -ge $((before - 4)) ] || fail "after No the countdown went from $before to $now"
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 ' y = 3;'
saved_answer_is 2 'x = 2; y = 3;'
[ -e "$LESSON/MASIVI2D_03.TXT" ] && fail "problem 3 was chosen although the pupil said No"
echo "1 passed, 0 failed"
