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
wait_locked "$ANSWER_BOX" "$PROBLEMS_WINDOW"

# Problem 2 by its level, "Да": its own 300 seconds, and its answer box takes
# typing. Its countdown starts at the answer, and has lost at most the time
# since then.
choose_by_level 2
start=$(clock_ms)
answer_box y
sleep 1.5
seconds=$(countdown)
took=$(seconds_since "$start")
[ -n "$seconds" ] && [ "$seconds" -ge $((299 - took)) ] && [ "$seconds" -le 300 ] ||
  fail "problem 2 shows '$seconds' seconds $took s after its 300 began"
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 'x = 2;'
saved_answer_is 2 'x = 2;'

# The countdown has gone on from $before, read just after the clock_ms
# reading $start, by no more than the time since then (a second more for the
# reading itself), and not back.
went_on_from() {
  local before="$1" start="$2" what="$3" now took
  now=$(countdown)
  took=$(seconds_since "$start")
  [ -n "$now" ] && [ "$now" -le "$before" ] && [ "$now" -ge $((before - took - 1)) ] ||
    fail "$what: the countdown went from $before to '$now' in $took s"
}

# Problem 2 again, the current one: nothing is asked and the countdown goes on.
start=$(clock_ms)
before=$(countdown)
choose_by_level 2
sleep 1
[ -z "$(xdotool search --onlyvisible --name "$QUESTION_WINDOW" 2>/dev/null || true)" ] || fail "choosing the current problem asked a question"
went_on_from "$before" "$start" "choosing the current problem"

# Problem 3 by its level, "Не": problem 2 stays, its countdown where it stood.
start=$(clock_ms)
before=$(countdown)
choose_by_level 3
answer_box n
went_on_from "$before" "$start" "after No"
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 ' y = 3;'
saved_answer_is 2 'x = 2; y = 3;'
[ -e "$LESSON/MASIVI2D_03.TXT" ] && fail "problem 3 was chosen although the pupil said No"
echo "1 passed, 0 failed"
