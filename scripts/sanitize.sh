#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (the "asan" preset, gcc's runtime) and runs the
# logic, front-end and tool tests and the fuzz corpus replays, and of the
# end-to-end tests those that paste and use a text box's everyday keys in
# the real window. The other end-to-end tests are left out: they take
# minutes. Installs nothing. The exit code is the result.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"

# The build runs freshly built programs too (the scrambling tool, test
# discovery), so the sanitizer settings hold from the start. The leak
# suppressions name only leaks inside the system libraries Qt loads.
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan "$@"
(cd build-asan && ctest -R '^e2e_(paste|keyboard_only)$' --output-on-failure)
