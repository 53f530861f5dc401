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
id=$(wait_window "Сетор - урочно съдържание" 30)
# The plan's second row: the list starts 1200 twips down the client area,
# below the menu bar, and a row is about 18 pixels high.
bar=$(( $(xwininfo -id "$id" | sed -n 's/.*Height: //p') - 8190 / 15 ))
click_at $(( 1150 / 15 + 60 )) $(( bar + 1200 / 15 + 27 ))
sleep 4
import -window "$id" "$here/packaging/screenshot.png"
echo "$here/packaging/screenshot.png"
