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

# Qt's offscreen platform on Windows takes its fonts from the lib\fonts
# folder beside Qt's DLLs, and draws boxes without them. A Qt of the test's
# own, linked to the cached one, gets the fonts a classroom Windows has in
# kind (a serif, a sans and a monospace), so that metrics and fixed pitch
# are real. (QT_QPA_FONTDIR did not reach Qt under Wine.)
mkdir -p "$WORK/qt/lib/fonts"
ln -s "$qt/bin" "$WORK/qt/bin"
ln -s "$qt/plugins" "$WORK/qt/plugins"
cp /usr/share/fonts/truetype/liberation/Liberation{Mono,Sans,Serif}-*.ttf \
   /usr/share/fonts/truetype/dejavu/DejaVuSans{,Mono}.ttf "$WORK/qt/lib/fonts/"
qt="$WORK/qt"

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
