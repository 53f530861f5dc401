#!/usr/bin/env bash
# A pupil checks programs with "Проверка": typed into the real answer box, the
# results pane read as a screen reader reads it. The author's solution of
# problem 1 passes every test, a program that prints nothing passes none, a
# program with an error gets an explanation and the compiler's words; the
# answer stays as typed.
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

PANE="Резултат от проверката"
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

# Chooses "Проверка" and prints the rows of the results pane once they come
# (the pane empties when a check starts).
check_answer() {
  menu_pick "$PROBLEMS_WINDOW" "Проверка"
  local rows=""
  for _ in $(seq 600); do
    rows=$(a11y --window "$PROBLEMS_WINDOW" rows list "$PANE" 2>/dev/null || true)
    [ -n "$rows" ] && { echo "$rows"; return 0; }
    sleep 0.1
  done
  fail "the results pane stayed empty: $(a11y --window "$PROBLEMS_WINDOW" dump)"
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
[ "$(text_of text "$ANSWER_BOX" "$PROBLEMS_WINDOW")" = "$typed" ] || fail "the check changed the answer box"

# Nothing printed: the first expected line is missing in every test.
echo 'int main() {}' | type_program
report=$(check_answer)
head -n 1 <<<"$report" | grep -qx "Издържани тестове: 0 от $tests" || fail "a program that prints nothing: $report"
want=$(head -n 1 "$samples/1.out" | sed 's/[[:space:]]*$//')
fsi=$'\u2068' pdi=$'\u2069'
sed -n 2p <<<"$report" | grep -qxF "Тест 1: грешен отговор — ред 1: очаква се „$fsi$want$pdi“, а изходът свършва" ||
  fail "a program that prints nothing, test 1: $report"
sed -n 3p <<<"$report" | grep -qF "    вход, ред 1: $fsi" || fail "a failed test does not show its input: $report"
grep -qxF "    получено: нищо" <<<"$report" || fail "a program that prints nothing: $report"

# A compile error: explained in Bulgarian with its line and column, the
# compiler's own words under it.
printf 'int main() {\nx = 1;\n}\n' | type_program
report=$(check_answer)
head -n 1 <<<"$report" | grep -qx "Грешка при компилиране:" || fail "a compile error: $report"
grep -qF "ред 2, колона 5: името „${fsi}x${pdi}“ не е обявено." <<<"$report" || fail "the error is not explained: $report"
grep -qF "    компилаторът: $fsi'x' was not declared in this scope$pdi" <<<"$report" ||
  grep -qF "    компилаторът: ${fsi}use of undeclared identifier 'x'$pdi" <<<"$report" ||
  fail "the compiler's words are not shown: $report"

# No check leaves its folder behind.
leftover=$(ls -A "$TMPDIR" | grep '^setor-check-' || true)
[ -z "$leftover" ] || fail "left behind: $leftover"
echo "1 passed, 0 failed"
