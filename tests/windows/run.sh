#!/usr/bin/env bash
# The Windows tests under Wine, after scripts/build-windows.sh: the
# cross-built logic and front-end tests, then the MSI end to end against the
# Linux build in LINUX_BUILD. The exit code is the result.
# Usage: tests/windows/run.sh LINUX_BUILD
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
linux="$(realpath "$1")"
build="$here/build-windows"
qt=$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1|p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi="$here/dist/setor-$version-windows-x64.msi"
[ -d "$qt" ] && [ -f "$msi" ] || { echo "FAIL: no Windows build; run scripts/build-windows.sh" >&2; exit 1; }

status=0
run() {
  local name="$1" start=$SECONDS
  shift
  if "$@" > "$build/$name.log" 2>&1; then
    echo "windows_$name: passed ($((SECONDS - start)) s)"
  else
    status=1
    echo "windows_$name: FAILED ($((SECONDS - start)) s); its output:"
    cat "$build/$name.log"
  fi
}
run unit bash "$here/tests/windows/unit.sh" "$build" "$qt" "$here"
run msi bash "$here/tests/windows/msi.sh" "$msi" "$linux/setor" "$linux/tools/setup/setor-setup" "$here"
exit $status
