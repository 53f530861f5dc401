#!/usr/bin/env bash
# A pupil with the keyboard alone, no mouse: into the plan with Tab, points
# browsed with the arrows and chosen with Enter, "Задачи/Речник" through the
# menu bar once it is released, a problem chosen in its list, an answer typed
# and saved, back to the lesson and out with "Изход". Every step is read back
# from the real window as a screen reader sees it.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
# Two seconds a point; "Задачи/Речник" is released when a point is covered.
configure_with -e 's/^point \([0-9]*\) .*/point \1 rate 0/' -e 's/^switch 16 .*/switch 16 1/' \
  -e 's/^switch 17 .*/switch 17 0/' -e 's/^switch 25 .*/switch 25 0/'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
MAIN_TEXT="~^(Текст на точката|Точка [0-9]+: )"
first_line() { sed -n "${2:-1}p" "$SOURCE_DIR/content/Kelo_Dis/Podtochki/$1.txt" | tr -d '\r'; }

# The topic box has the keyboard; Tab takes it to the plan, which chooses nothing.
wait_focus "text|Тема"
keys Tab
wait_focus "list|План"
[ -z "$(a11y selected list План)" ] || fail "focus arriving chose a plan point"
text_of text "$MAIN_TEXT" | grep -q "^Съдържание на избраната точка" || fail "the point text changed without a choice"

# The arrows browse and choose nothing; Enter chooses the point under the
# cursor and the keyboard goes to its text, read-only, called by the point.
# The plan is locked while the point runs; Shift+Tab goes back once it is free.
keys Down Down Up
[ -z "$(a11y selected list План)" ] || fail "the arrows chose a point"
keys Return
[ "$(a11y selected list План)" = "1. Какво е двумерен масив" ] || fail "Enter did not choose point 1"
wait_focus "text|Точка 1: Какво е двумерен масив"
a11y states text "Точка 1: Какво е двумерен масив" | grep -q "read only" || fail "the point's text is not read-only"
text_of text "$MAIN_TEXT" | head -n 1 | grep -qF "$(first_line 01)" || fail "point 1's text is not shown"
for _ in $(seq 50); do a11y states list План | grep -qw enabled && break; sleep 0.1; done
keys shift+Tab shift+Tab
wait_focus "list|План"
keys Down Return
[ "$(a11y selected list План)" = "2. Деклариране" ] || fail "Down and Enter did not choose point 2"
wait_focus "text|Точка 2: Деклариране"
text_of text "$MAIN_TEXT" | head -n 1 | grep -qF "$(first_line 02)" || fail "point 2's text is not shown"

# Once the point is covered, F10, then right to "Задачи/Речник" (Изход,
# Фокус, Цвят/шрифт, Задачи/Речник) and Enter.
for _ in $(seq 50); do a11y states list План | grep -qw enabled && break; sleep 0.1; done
keys F10 Right Right Right Return
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
[ "$(a11y windows)" = "frame|Ведан - задачи + речник" ] || fail "the lesson window did not give way: $(a11y windows)"

# Tab to the problem list; Down and Enter choose problem 2 and the pupil confirms with the keyboard.
for _ in $(seq 10); do
  [ "$(focused)" = "list|$PROBLEM_LIST" ] && break
  keys Tab
done
wait_focus "list|$PROBLEM_LIST"
keys Down Return
wait_window "$QUESTION_WINDOW" 10 >/dev/null
wait_focus "push button|Не"   # No is the default of the question
keys Tab
wait_focus "push button|Да"
keys Return
[ "$(a11y selected list "$PROBLEM_LIST")" = "$(sed -n 3p "$SOURCE_DIR/content/Kelo_Zad/Uslowie_L_0.lst" | tr -d '\r')" ] ||
  fail "problem 2 is not chosen"

# The answer box of problem 2 has the keyboard: type.
wait_focus "text|Отговор на задача 2"
xdotool type --delay 40 'cin >> n >> m;'
[ "$(text_of text "$ANSWER_BOX")" = 'cin >> n >> m;' ] || fail "the answer box holds '$(text_of text "$ANSWER_BOX")'"

# The everyday keys of a text box. Copying and cutting work inside the box,
# but the clipboard is emptied at once and nothing is ever pasted.
answer_is() {
  kill -0 "$APP_PID" 2>/dev/null || { cat "$WORK/setor.log" >&2; fail "$2 killed the lesson"; }
  [ "$(text_of text "$ANSWER_BOX")" = "$1" ] || fail "after $2 the answer box holds '$(text_of text "$ANSWER_BOX")', not '$1'"
}
clipboard_empty() {
  sleep 0.3
  local s left
  for s in clipboard primary; do
    left=$(timeout 5 xclip -selection "$s" -o 2>/dev/null || true)
    [ -z "$left" ] || fail "after $1 the $s holds '$left'"
  done
}
keys ctrl+a ctrl+c
clipboard_empty "Ctrl+A, Ctrl+C"
keys ctrl+v shift+Insert
answer_is 'cin >> n >> m;' "Ctrl+V and Shift+Insert"
keys ctrl+a ctrl+x
answer_is '' "Ctrl+X"
clipboard_empty "Ctrl+X"
keys ctrl+v
answer_is '' "Ctrl+V after a cut"
keys ctrl+z
answer_is 'cin >> n >> m;' "Ctrl+Z"
keys End shift+Home shift+Delete
answer_is '' "Shift+Delete"
clipboard_empty "Shift+Delete"
keys shift+Insert ctrl+z
answer_is 'cin >> n >> m;' "Shift+Insert and Ctrl+Z"
keys End

# A program is written with Tab indenting; Escape then Tab, or Ctrl+Tab,
# moves on to the results pane, and Shift+Tab comes back.
keys Home Tab
answer_is '    cin >> n >> m;' "Tab"
keys shift+Tab
answer_is 'cin >> n >> m;' "Shift+Tab"
keys Escape Tab
wait_focus "list|Резултат от проверката"
keys shift+Tab
wait_focus "text|Отговор на задача 2"
keys ctrl+Tab
wait_focus "list|Резултат от проверката"
keys shift+Tab
wait_focus "text|Отговор на задача 2"
answer_is 'cin >> n >> m;' "leaving and coming back"
keys End

# "Запис" (Връщане към урока, Ниво/Вид на задачи, Фокус, Допълнително, Запис), down to "Запис само решение".
keys F10 Right Right Right Right Down Down Return
for _ in $(seq 30); do [ -f "$LESSON/MASIVI2D_02.TXT" ] && break; sleep 0.1; done
cp1251 'cin >> n >> m;' > "$WORK/answer.expected"
assert_file_bytes "$LESSON/MASIVI2D_02.TXT" "$WORK/answer.expected"

# Back to the lesson: the first item of the menu bar.
keys F10 Return
wait_window "$LESSON_WINDOW" 10 >/dev/null

# "Изход", the first item; Yes with the keyboard.
keys F10 Return
wait_window "$QUESTION_WINDOW" 10 >/dev/null
wait_focus "push button|Не"
keys Tab
wait_focus "push button|Да"
keys Return
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end"
printf 'Има въведен текст по следните задачи:\r\nЗадача  2\r\ncin >> n >> m;\r\n' | iconv -f UTF-8 -t WINDOWS-1251 > "$WORK/log.expected"
assert_file_bytes "$LESSON/$(answers_log_name)" "$WORK/log.expected"
echo "1 passed, 0 failed"
