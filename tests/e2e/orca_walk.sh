#!/usr/bin/env bash
# A blind pupil takes the lesson from start to "Изход" with Debian's screen
# reader Orca and the keyboard alone. Orca makes no sound here: its speech
# goes to a log (lib/setor_speech_log.py), and every step of the walk is a
# key and a phrase Orca must say after it.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/orca.bash"
command -v orca >/dev/null || skip "Orca is not installed (scripts/install-deps.sh --tests installs it)"
start_x
make_lesson
# Two seconds a point, "Задачи/Речник" released after each; problem 3 with
# its hint at once and its time out after 55 s, time enough for a check on a
# busy machine.
configure_with -e 's/^point \([0-9]*\) .*/point \1 seconds 2/' -e 's/^switch 16 .*/switch 16 1/' \
  -e 's/^problem 3 .*/problem 3 level 1 hint 2 budget 55/'

start_orca
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
expect_said "Тема" 30

# The walk: what the pupil does, the keys (none: the lesson acts by itself),
# what Orca then says, and what it must not say.
POINT_TEXT="$SOURCE_DIR/content/Kelo_Dis/Podtochki/01.txt"
walk=(
  "Tab into the plan|Tab|План.|"
  "browsing: the row and its place|Down|1. Какво е двумерен масив.|"
  "browsing on|Down|2 от 23|Точка"
  "and back|Up|1 от 23|Точка"
  "Enter chooses: the point's title, read-only|Return|Точка 1: Какво е двумерен масив само за четене|"
  "the point covered, the menu released|-|Точка 1 е премината. Менюто „Задачи/Речник“ е достъпно.|"
  "the picture beside the text says what it shows|shift+Tab|Илюстрация към точката: Двумерен масив a[3][4]|"
  "and which key enlarges it|-|Enter показва графиката в пълен размер.|"
  "Enter: the full-size picture has the keyboard|Return|Графика в пълен размер: Двумерен масив a[3][4]|"
  "Escape closes it: back on the picture|Escape|Илюстрация към точката|"
  "F10: the menu bar|F10|Изход.|"
  "to \"Задачи/Речник\"|Right Right Right|Задачи/Речник.|посивено"
  "Enter opens the problems window|Return|Ведан - задачи + речник|"
  "the dictionary, then the problem list with the problem shown|Tab Tab|Зад. 1.|"
  "browsing the problems asks nothing|Down Down|Зад. 3.|Да премина ли"
  "Enter asks, with its default button|Return|Да премина ли към друга задача?|"
  "the default is No|-|Не бутон|"
  "Tab to Yes|Tab|Да бутон|"
  "Yes: the answer box of problem 3 has the keyboard|Return|Отговор на задача 3|"
  "the hint, said by itself|-|Показано е упътване към задачата.|"
  "typing the answer|type:int a[3][4];||"
  "where am I: the answer box and what it holds|KP_Enter|int a[3][4];|"
  "a program with an error in its place|program||"
  "F10, and Left to the last menu|F10 Left|Проверка.|"
  "Enter checks: the first error, explained, is heard|Return|Грешка при компилиране. ред 3, колона 5: липсва „;“|"
  "Escape then Tab: the results pane|Escape Tab|Резултат от проверката|"
  "the error's row|Down Down|ред 3, колона 5: липсва „;“|"
  "Enter: the answer box on the error's line, and that line|Return|return s;|"
  "Up: the line above is read|Up|int s = 0|"
  "the countdown on demand, three controls back|Escape shift+Tab shift+Tab shift+Tab|Оставащо време: |"
  "the last ten seconds|-|Остават 10 секунди.|"
  "the time-out|-|Времето за задача 3 изтече. Полето за отговор е заключено. Показано е авторското решение.|"
  "F10: back to the lesson|F10|Връщане към урока.|"
  "Enter: the lesson window, a control of it speaks|Return|Илюстрация към точката|"
  "\"Изход\" asks|F10 Return|Желаете ли изход от урока?|"
  "with its default button|-|Не бутон|"
  "Escape answers No: back, a control speaks|Escape|Илюстрация към точката|"
)

# The program as the editor makes it of the lines typed: indented as it goes.
# (a trailing line break is not part of what text_of prints).
PROGRAM=$'int main() {\n    int s = 0\n    return s;\n}'

for row in "${walk[@]}"; do
  IFS='|' read -r what keys phrase never <<< "$row"
  echo "step: $what"
  if [ "$keys" != "-" ]; then
    mark
    case "$keys" in
      type:*)
        typed="${keys#type:}"
        xdotool type --delay 60 "$typed"
        xdotool keyup shift 2>/dev/null || true
        # Orca reads the box as it is when asked: on a busy machine the
        # lesson may not have taken every key yet.
        for _ in $(seq 200); do
          [ "$(text_of text "~^Отговор на задача" 2>/dev/null || true)" = "$typed" ] && break
          sleep 0.1
        done
        ;;
      program)
        keys ctrl+a Delete
        for line in 'int main() {' 'int s = 0' 'return s;' '}'; do
          xdotool type --delay 60 -- "$line"
          xdotool key Return
        done
        xdotool keyup shift 2>/dev/null || true
        for _ in $(seq 200); do
          [ "$(text_of text "~^Отговор на задача" 2>/dev/null || true)" = "$PROGRAM" ] && break
          sleep 0.1
        done
        [ "$(text_of text "~^Отговор на задача")" = "$PROGRAM" ] ||
          fail "the editor made '$(text_of text "~^Отговор на задача")' of the program typed"
        ;;
      # shellcheck disable=SC2086
      *) keys $keys ;;
    esac
  fi
  [ -n "$phrase" ] && expect_said "$phrase" 40
  if [ -n "$never" ] && grep -qF -- "$never" <(said); then
    said | sed 's/^/  /' >&2
    fail "$what: Orca said '$never'"
  fi
  case "$what" in
    "Enter chooses"*)
      # The point's text is there to read: Down says a line of it. What the
      # lesson announces meanwhile still counts for the next step.
      before=$(wc -l < "$SPEECH")
      keys Down
      text=$(tr '\n' ' ' < "$POINT_TEXT")
      found=""
      for _ in $(seq 100); do
        while IFS= read -r line; do
          line="${line%.}"
          [ ${#line} -gt 20 ] && [[ "$text" == *"$line"* ]] && found="$line"
        done < <(said "$before")
        [ -n "$found" ] && break
        sleep 0.1
      done
      [ -n "$found" ] || { said "$before" | sed 's/^/  /' >&2; fail "Down in the point's text said no line of it"; }
      ;;
    "browsing the problems"*)
      [ -z "$(xdotool search --onlyvisible --name "$QUESTION_WINDOW" 2>/dev/null || true)" ] || fail "browsing asked a question"
      ;;
    "Escape closes it"*)
      [ -z "$(xdotool search --onlyvisible --name "^Пълен размер на графиката$" 2>/dev/null || true)" ] ||
        fail "Escape left the full-size picture open"
      ;;
  esac
done
kill -0 "$APP_PID" 2>/dev/null || fail "Escape on the leaving question ended the lesson"

# Out, and nothing the pupil typed is lost on the way.
mark
keys F10 Return
expect_said "Желаете ли изход от урока?"
mark
keys Tab
expect_said "Да бутон"
keys Return
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the lesson did not end"
printf 'Има въведен текст по следните задачи:\r\nЗадача  3\r\nint main() {\r\n    int s = 0\r\n    return s;\r\n}\r\n\r\n' |
  iconv -f UTF-8 -t WINDOWS-1251 > "$WORK/log.expected"
assert_file_bytes "$LESSON/$(answers_log_name)" "$WORK/log.expected"
echo "1 passed, 0 failed"
