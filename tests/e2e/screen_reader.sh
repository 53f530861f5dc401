#!/usr/bin/env bash
# Every window of the lesson read over the accessibility bus, as a screen
# reader reads it: no control is called by its internal name, and every
# text box, list, slider, option, picture, button and menu item has a name a
# person would use.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_with -e 's/^switch 16 .*/switch 16 1/'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null

read_window() {
  local what="$1" report
  report=$(a11y check) || fail "$what: $report"
}

# Asserts that a control a person knows by this role and name is on the screen.
expect_control() { a11y ${3:+--window "$3"} find "$1" "$2" >/dev/null || fail "no $1 '$2' ${3:+in '$3'}"; }

# Escape closes the window on the side that has the keyboard.
escape_closes() {
  keys Escape
  for _ in $(seq 30); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ] && return 0
    sleep 0.1
  done
  fail "Escape did not close '$1'"
}

read_window "the lesson window"
expect_control list "План" "$LESSON_WINDOW"
expect_control text "Тема" "$LESSON_WINDOW"
expect_control image "~^Илюстрация към точката: " "$LESSON_WINDOW"
menu_pick "$LESSON_WINDOW" "Информация за урока"
expect_control "menu item" "Използвана литература & Internet site"
read_window "the information menu"
keys Escape

click_named image "~^Илюстрация към точката: " "$LESSON_WINDOW"
wait_window "^Пълен размер на графиката$" 10 >/dev/null
expect_control image "~^Графика в пълен размер: " "^Пълен размер на графиката$"
read_window "the full-size picture"
escape_closes "^Пълен размер на графиката$"

menu_pick "$LESSON_WINDOW" "Цвят/шрифт"
wait_window "^Формиране на цвят/избор на шрифт$" 10 >/dev/null
COLOURS="^Формиране на цвят/избор на шрифт$"
read_window "the colour and font dialog"
for name in "Цвят форма" "Фон текст" "Цвят текст" "Цвят бутон"; do expect_control "radio button" "$name" "$COLOURS"; done
a11y --window "$COLOURS" states "radio button" "Цвят форма" | grep -qw checked || fail "the first target is not said to be chosen"
for name in Червено Зелено Синьо; do expect_control slider "$name" "$COLOURS"; done
expect_control list "Размер  шрифт" "$COLOURS"
escape_closes "$COLOURS"

menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
read_window "the problems window"
expect_control list "$PROBLEM_LIST" "$PROBLEMS_WINDOW"
expect_control text "Отговор на задача 1" "$PROBLEMS_WINDOW"
expect_control label "~^Оставащо време: [0-9]+ мин\. [0-9]+ с$" "$PROBLEMS_WINDOW"

menu_pick "$PROBLEMS_WINDOW" "Ниво/Вид на задачи"
wait_window "^Тип и сложност на задачи$" 10 >/dev/null
read_window "the times-and-types window"
expect_control list "Описва във възходящ ред сложността на задачите" "^Тип и сложност на задачи$"
escape_closes "^Тип и сложност на задачи$"

menu_pick "$PROBLEMS_WINDOW" "Фокус"
wait_window "^Изберете желана стойност за размер на шрифта$" 10 >/dev/null
read_window "the problem text window"
expect_control list "Изберете желан размер на шрифта" "^Изберете желана стойност за размер на шрифта$"
escape_closes "^Изберете желана стойност за размер на шрифта$"

menu_pick "$PROBLEMS_WINDOW" "Връщане към урока"
wait_window "$LESSON_WINDOW" 10 >/dev/null
menu_pick "$LESSON_WINDOW" "Изход"
wait_window "$QUESTION_WINDOW" 10 >/dev/null
expect_control "push button" "Да" "$QUESTION_WINDOW"
expect_control "push button" "Не" "$QUESTION_WINDOW"
read_window "the leaving question"
keys Escape
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Esc on the leaving question ended the lesson"
echo "1 passed, 0 failed"
