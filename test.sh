#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; the
# Windows build's tests under Wine too when Qt for MinGW has been built.
# The exit code is the result.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh" --tests

build="$here/build-test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j2
status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 300) || status=1

# The Windows build under Wine, once Qt for MinGW is in its cache: building
# that takes about an hour, so a machine without it skips these tests.
if "$here/scripts/build-windows.sh" --qt-ready; then
  start=$SECONDS
  mkdir -p "$here/build-windows"
  if "$here/scripts/build-windows.sh" >"$here/build-windows/build.log" 2>&1; then
    echo "Windows build: $((SECONDS - start)) s"
    "$here/tests/windows/run.sh" "$build" || status=1
  else
    tail -n 40 "$here/build-windows/build.log"
    echo "Windows build FAILED (build-windows/build.log)"
    status=1
  fi
  echo "Windows part: $((SECONDS - start)) s"
else
  echo "Windows tests skipped: no Qt for MinGW in its cache; scripts/build-windows.sh --qt-only builds it once (about an hour)"
fi
exit $status
