#!/usr/bin/env bash
# Takes packaging/screenshot.png, the picture of the lesson that the
# metainfo offers to software centres: the real program under Xvfb with the
# classroom configuration, the second point of the plan chosen and its time
# running. Needs a built tree and the test tools (./test.sh installs them).
# Usage: packaging/screenshot.sh [BUILD_DIR]     (default build-test)
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-test}"
source "$here/tests/e2e/lib/common.bash" "$build/setor" "$build/tools/setup/setor-setup" "$here"
start_x
make_lesson
configure_lesson
start_setor
id=$(wait_window "$LESSON_WINDOW" 30)
# The plan's second row, as a pupil finds it.
second=$(sed -n 3p "$here/content/Kelo_Dis/Plan_Kelo_0.lst" | tr -d '\r' | cut -c5-)
click_named "list item" "$second" "$LESSON_WINDOW"
sleep 4
import -window "$id" "$here/packaging/screenshot.png"
echo "$here/packaging/screenshot.png"
