#!/usr/bin/env bash
# The cross-built logic and front-end tests, each run whole under Wine in a
# fresh prefix. The DLLs they need come from Qt's and MinGW's folders.
# Usage: tests/windows/unit.sh WINDOWS_BUILD QT_FOR_MINGW SOURCE_DIR
set -euo pipefail
build="$(realpath "$1")"
qt="$(realpath "$2")"
source "$(dirname "$0")/../e2e/lib/common.bash" /dev/null /dev/null "$3"
source "$(dirname "$0")/lib/wine.bash"
trap 'stop_wine; cleanup' EXIT
start_x
# Drive D: is a CD-ROM, for the drive type test.
mkdir -p "$WORK/cd/lesson"
make_prefix '[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"d:"="cdrom"'
ln -s "$WORK/cd" "$WINEPREFIX/dosdevices/d:"
export SETOR_TEST_CDROM='D:\lesson'

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path "$pthread")"

status=0
cd "$build/tests"
for program in setor_logic_tests setor_frontend_tests; do
  echo "== $program.exe under Wine"
  QT_QPA_PLATFORM=offscreen "$WINE" "$program.exe" --gtest_brief=1 || status=1
done
exit $status
