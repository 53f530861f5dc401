#!/usr/bin/env bash
# Cross-builds the lesson for 64-bit Windows on Debian 12 and packs it.
#   scripts/build-windows.sh            everything: Qt once, the programs, the zip and the MSI
#   scripts/build-windows.sh --qt-only  only Qt for MinGW, into its cache folder
# Qt for MinGW is built once from Debian's own qt6-base source (the same
# version as the Linux build) into SETOR_WINDOWS_QT, by default
# ~/.cache/setor/qt-VERSION-mingw; it takes 30-60 minutes on 2 cores.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-all}"
case "$mode" in all|--qt-only) ;; *) echo "usage: $0 [--qt-only]" >&2; exit 2 ;; esac

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
"$here/scripts/install-deps.sh" --windows

mingw=x86_64-w64-mingw32
toolchain="$here/packaging/windows/mingw-toolchain.cmake"
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
qt_upstream=${qt_version%%+*}
qt_upstream=${qt_upstream%%-*}
cache="${XDG_CACHE_HOME:-$HOME/.cache}/setor"
qt="${SETOR_WINDOWS_QT:-$cache/qt-$qt_upstream-mingw}"
jobs="${SETOR_JOBS:-2}"

build_qt() {
  [ -f "$qt/.complete" ] && [ "$(cat "$qt/.complete")" = "$qt_version" ] && return 0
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
  # Debian's tarball lacks wintab, hence no tablet events.
  cmake -G Ninja -S "$tree" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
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
