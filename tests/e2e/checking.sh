#!/usr/bin/env bash
# A pupil checks programs with "Проверка": typed into the real answer box, the
# check's box read as a screen reader reads it. The author's solution of
# problem 1 passes every test, a program that prints nothing passes none, a
# program with an error gets the compiler's words; the answer stays as typed.
source "$(dirname "$0")/lib/common.bash"
command -v g++ >/dev/null || command -v clang++ >/dev/null || skip "no C++ compiler"
start_x
make_lesson
# The program's temporary folders go here, where nothing else puts any.
export TMPDIR="$WORK/tmp"
mkdir -p "$TMPDIR"
configure_with -e 's/^switch 16 .*/switch 16 1/' -e '/^switch 32 /d' -e '$a switch 32 1'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null

CHECK_WINDOW="^Проверка на решението$"
samples="$SOURCE_DIR/content-samples/01"
tests=0
for input in "$samples"/*.in; do [ -f "${input%.in}.out" ] && tests=$((tests + 1)); done
[ "$tests" -gt 0 ] || fail "problem 1 has no tests in $samples"

# Types a program into the answer box line by line, in place of what it held.
type_program() {
  click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
  keys ctrl+a Delete
  local line
  while IFS= read -r line; do
    [ -n "$line" ] && xdotool type --delay 2 -- "$line"
    xdotool key Return
  done
  sleep 0.3
}

# The words of a message box: its label's name, as a screen reader says it.
box_words() {
  /usr/bin/python3 - "$LIB_DIR" "$1" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import a11y
node = a11y.find("label", "~.", sys.argv[2], 10)
if node is None:
    sys.exit(1)
print(node.name)
PY
}

# Chooses "Проверка", waits for its box and prints what the box says.
check_answer() {
  menu_pick "$PROBLEMS_WINDOW" "Проверка"
  wait_window "$CHECK_WINDOW" 60 >/dev/null
  box_words "$CHECK_WINDOW" || fail "the check's box says nothing readable: $(a11y --window "$CHECK_WINDOW" dump)"
}

close_box() {
  click_named "push button" "Добре" "$CHECK_WINDOW"
  sleep 0.3
}

# The author's solution, as the lesson stores it.
first=$(sed -n 2p "$SOURCE_DIR/content/Kelo_Zad/Redowe_L_2.lst" | tr -d '\r')
tail -n +"$((first + 1))" "$SOURCE_DIR/content/Kelo_Zad/Uslowie_L/01.lst" | tr -d '\r' | type_program
typed=$(text_of text "$ANSWER_BOX" "$PROBLEMS_WINDOW")
report=$(check_answer)
expected="Издържани тестове: $tests от $tests"
for i in $(seq "$tests"); do expected+=$'\n'"Тест $i: верен"; done
[ "$report" = "$expected" ] || fail "the author's solution: expected
$expected
got
$report"
close_box
[ "$(text_of text "$ANSWER_BOX" "$PROBLEMS_WINDOW")" = "$typed" ] || fail "the check changed the answer box"

# Nothing printed: the first expected line is missing in every test.
echo 'int main() {}' | type_program
report=$(check_answer)
head -n 1 <<<"$report" | grep -qx "Издържани тестове: 0 от $tests" || fail "a program that prints nothing: $report"
want=$(head -n 1 "$samples/1.out" | sed 's/[[:space:]]*$//')
sed -n 2p <<<"$report" | grep -qxF "Тест 1: грешен отговор — ред 1: очаква се „$want“, а изходът свършва" ||
  fail "a program that prints nothing, test 1: $report"
close_box

# A compile error: the compiler's own words, with the line and column.
printf 'int main() {\n    x = 1;\n}\n' | type_program
report=$(check_answer)
head -n 1 <<<"$report" | grep -qx "Грешка при компилиране:" || fail "a compile error: $report"
grep -q "^ред 2, колона 5: .*x" <<<"$report" || fail "the compiler's error is not shown: $report"
close_box

# No check leaves its folder behind.
leftover=$(ls -A "$TMPDIR" | grep '^setor-check-' || true)
[ -z "$leftover" ] || fail "left behind: $leftover"
echo "1 passed, 0 failed"
