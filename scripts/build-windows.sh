#!/usr/bin/env bash
# Cross-builds the lesson for 64-bit Windows on Debian 12 and packs it.
#   scripts/build-windows.sh            everything: Qt once, the programs and
#                                       their tests, the zip and the MSI in dist/
#   scripts/build-windows.sh --qt-only  only Qt for MinGW, into its cache folder
#   scripts/build-windows.sh --qt-ready exit 0 when that Qt is in its cache
# Qt for MinGW is built once from Debian's own qt6-base source (the same
# version as the Linux build) into SETOR_WINDOWS_QT, by default
# ~/.cache/setor/qt-VERSION-mingw; it takes 30-60 minutes on 2 cores.
# The programs are built in build-windows/, the tools the build runs for this
# machine in build-windows-host/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-all}"
case "$mode" in all|--qt-only|--qt-ready) ;; *) echo "usage: $0 [--qt-only | --qt-ready]" >&2; exit 2 ;; esac

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
[ "$mode" = --qt-ready ] || "$here/scripts/install-deps.sh" --windows

toolchain="$here/packaging/windows/mingw-toolchain.cmake"
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)   # e.g. 6.4.2+dfsg-10
[ -n "$qt_version" ] || { [ "$mode" = --qt-ready ] && exit 1; echo "qt6-base-dev is not installed" >&2; exit 1; }
qt_upstream=${qt_version%%+*}
qt_upstream=${qt_upstream%%-*}
cache="${XDG_CACHE_HOME:-$HOME/.cache}/setor"
qt="${SETOR_WINDOWS_QT:-$cache/qt-$qt_upstream-mingw}"
jobs="${SETOR_JOBS:-2}"

qt_ready() { [ -f "$qt/.complete" ] && [ "$(cat "$qt/.complete")" = "$qt_version" ]; }
[ "$mode" = --qt-ready ] && { qt_ready; exit; }

build_qt() {
  qt_ready && return 0
  local src="$cache/src"
  mkdir -p "$src"
  # dpkg-source unpacks into qt6-base-UPSTREAM+dfsg.
  local tree="$src/qt6-base-${qt_version%-*}"
  if [ ! -d "$tree" ]; then
    # apt-get source needs a deb-src entry for the suite the binaries came from.
    if ! apt-get source --print-uris "qt6-base=$qt_version" >/dev/null 2>&1; then
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\nTypes: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: bookworm-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        | $sudo tee /etc/apt/sources.list.d/setor-deb-src.sources >/dev/null
      $sudo apt-get update -qq
    fi
    (cd "$src" && apt-get source -qq "qt6-base=$qt_version")
  fi
  local build="$cache/qt-build-$qt_upstream"
  # Only what the lesson uses: Core, Gui, Widgets, the windows platform
  # plugin with UI Automation, JPEG and GIF, and Test for the test programs.
  # Debian's tarball lacks wintab, hence no tablet events. OpenGL goes as
  # configure's -no-opengl does it: the feature alone would leave Windows'
  # dynamic OpenGL on, and the platform plugin then fails to compile.
  cmake -G Ninja -S "$tree" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no \
    -DFEATURE_icu=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_jpeg=ON -DFEATURE_gif=ON -DFEATURE_accessibility=ON
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
  echo "$qt_version" > "$qt/.complete"
  rm -rf "$build"
}

build_qt
[ "$mode" = --qt-only ] && { echo "Qt for MinGW: $qt"; exit 0; }

version=$(sed -n 's/^project(Setor VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in project() of CMakeLists.txt" >&2; exit 1; }
host="$here/build-windows-host"
build="$here/build-windows"
dist="$here/dist"
name="setor-$version-windows-x64"

# The scrambler and the picture tool run during the build: built for this machine.
cmake -S "$here" -B "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$host/bin" >/dev/null
cmake --build "$host" -j"$jobs" --target setor-scramble setor-pictures

# The programs and their logic and front-end tests, for Windows.
cmake -G Ninja -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DSETOR_HOST_TOOLS="$host/bin" >/dev/null
cmake --build "$build" -j"$jobs" --target setor setor-setup setor-launcher setor-class setor_logic_tests setor_frontend_tests

# The portable folder, then the zip of it.
stage="$build/stage/Setor"
rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
# Debian's MinGW runtime and a Release Qt still carry their symbols: a
# half of the size of the folder.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
mkdir -p "$dist"
rm -f "$dist/$name.zip"
(cd "$build/stage" && zip -qr -X "$dist/$name.zip" Setor)

# The MSI from the same folder. wixl writes a database without a code page
# and drops non-ASCII names; the code page is set to Windows-1251 and the
# Bulgarian names are put in afterwards (packaging/windows/names.sql).
msi="$build/msi"
rm -rf "$msi"
mkdir -p "$msi"
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) \
  | sed "s|^|$stage/|" | wixl-heat --var var.Stage --directory-ref INSTALLDIR --component-group Programs \
      --win64 -p "$stage/" > "$msi/files.wxs"
# wixl finds the files by paths relative to its current folder.
(cd "$build" && wixl -a x64 -D Version="$version.0" -D Stage=stage/Setor -D Icon=packaging/windows/setor.ico -D Win64=yes \
  -o "$msi/$name.msi" "$here/packaging/windows/setor.wxs" "$msi/files.wxs")
printf '\r\n\r\n1251\t_ForceCodepage\r\n' > "$msi/_ForceCodepage.idt"
queries=()
while IFS= read -r line; do
  case "$line" in ''|'#'*) ;; *) queries+=(-q "$line") ;; esac
done < "$here/packaging/windows/names.sql"
(cd "$msi" && msibuild "$name.msi" -i _ForceCodepage.idt "${queries[@]}")
mv "$msi/$name.msi" "$dist/$name.msi"
echo "Windows: $dist/$name.zip, $dist/$name.msi"
