#!/usr/bin/env bash
# Without its configuration file the program says so in a box titled
# "Електронен урок"; once answered, the lesson window opens all the same.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
start_setor
box=$(wait_window "$QUESTION_WINDOW" 30)
xdotool search --onlyvisible --name "$LESSON_WINDOW" >/dev/null 2>&1 && fail "the lesson window opened before the message was answered"
xdotool windowfocus --sync "$box"
keys Return
id=$(wait_window "$LESSON_WINDOW" 30)
title=$(xdotool getwindowname "$id")
case "$title" in
  "Сетор - урочно съдържание. Двумерни масиви в C++  Версия  1 от "*) ;;
  *) fail "unexpected caption: '$title'" ;;
esac
echo "1 passed, 0 failed"
