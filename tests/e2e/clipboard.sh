#!/usr/bin/env bash
# While the lesson's timers run, text that another program puts on the
# clipboard, or selects for a middle-click paste, is gone within 100 ms; so
# is text copied or selected inside the lesson.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_with -e 's/^switch 16 0/switch 16 1/'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null

check_gone() {
  local where="$1"
  for selection in clipboard primary; do
    printf 'преписан текст' | xclip -selection "$selection" -i
    sleep 0.25
    local left
    left=$(timeout 5 xclip -selection "$selection" -o 2>/dev/null || true)
    [ -z "$left" ] || fail "$where: the $selection still holds '$left'"
  done
}

# Text selected and copied in the lesson's own topic box.
check_own_copy_gone() {
  click_named text "Тема" "$LESSON_WINDOW"
  keys ctrl+a ctrl+c
  sleep 0.25
  for selection in clipboard primary; do
    local left
    left=$(timeout 5 xclip -selection "$selection" -o 2>/dev/null || true)
    [ -z "$left" ] || fail "the lesson's own copy: the $selection still holds '$left'"
  done
}

check_gone "lesson window"
check_own_copy_gone
# Taken over again after the lesson's own emptying.
check_gone "lesson window, again"
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
check_gone "problems window"
echo "1 passed, 0 failed"
