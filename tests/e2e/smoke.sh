#!/usr/bin/env bash
# The real program starts under X with the classroom configuration and shows
# the lesson window with the caption built from the file's version and date.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_lesson
start_setor
id=$(wait_window "$LESSON_WINDOW" 30)
title=$(xdotool getwindowname "$id")
expected="Сетор - урочно съдържание. Двумерни масиви в C++  Версия  1 от  20261212"
[ "$title" = "$expected" ] || fail "unexpected caption: '$title'"
kill -0 "$APP_PID" || fail "setor is not running"
echo "1 passed, 0 failed"
