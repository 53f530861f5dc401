#!/usr/bin/env bash
# Installs the Debian packages that building and running the lesson need;
# with --package also what building the Debian package needs, with --tests
# that and what the tests need, with --bench that and what the benchmarks need. Runs apt-get update once, and only when
# something is missing.
#   scripts/install-deps.sh              ./run.sh
#   scripts/install-deps.sh --package    scripts/package.sh
#   scripts/install-deps.sh --tests      ./test.sh
#   scripts/install-deps.sh --bench      bench/run.sh
#   scripts/install-deps.sh --windows    scripts/build-windows.sh
set -euo pipefail

# Building and running.
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins
  libseccomp-dev bubblewrap libfontconfig-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n
)

# Building the Debian package.
package_packages=(dpkg-dev)

# Cross-building for Windows and testing it under Wine (the Wine tests also
# need the test tools below; locales and x11-xkb-utils make their Bulgarian
# Windows and keyboard).
windows_packages=(
  dpkg-dev ninja-build qt6-base-dev-tools qt6-translations-l10n
  g++-mingw-w64-x86-64-posix mingw-w64-tools googletest
  wine64 wixl msitools zip locales x11-xkb-utils
)

# The tests, the package's checks among them.
test_packages=(
  desktop-file-utils appstream lintian
  libgtest-dev googletest
  xvfb xdotool x11-utils x11-xkb-utils xclip imagemagick openbox
  dbus-x11 at-spi2-core python3-pyatspi orca
  python3 hunspell hunspell-bg locales
  python3-fusepy
)

# The benchmarks: instructions counted by callgrind.
bench_packages=(valgrind)

case "${1:-}" in
  "") ;;
  --package) packages+=("${package_packages[@]}") ;;
  --tests) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
  --bench) packages+=("${package_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
  --windows) packages+=("${windows_packages[@]}") ;;
  *) echo "usage: $0 [--package | --tests | --bench | --windows]" >&2; exit 2 ;;
esac
[ "${SETOR_WITH_CLANG:-0}" = 1 ] && packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
