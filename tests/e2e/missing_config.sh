#!/usr/bin/env bash
# Without its configuration file the program says so in a box titled
# "Електронен урок"; once answered, the lesson window opens all the same.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
start_setor
box=$(wait_window "^Електронен урок$" 30)
xdotool search --onlyvisible --name "Сетор - урочно съдържание" >/dev/null 2>&1 && fail "the lesson window opened before the message was answered"
xdotool windowfocus --sync "$box"
xdotool key Return
id=$(wait_window "Сетор - урочно съдържание" 30)
title=$(xdotool getwindowname "$id")
case "$title" in
  "Сетор - урочно съдържание. Двумерни масиви в C++  Версия  1 от "*) ;;
  *) fail "unexpected caption: '$title'" ;;
esac
echo "1 passed, 0 failed"
