#!/usr/bin/env bash
# Builds a Release in build-package/ and writes the Debian package
# dist/setor_VERSION_ARCH.deb from the project's install rules.
#   scripts/package.sh                     installs what is missing, builds, packs
#   scripts/package.sh --from BUILD [--out DIR]
#                                          packs a build that is already made
#                                          (the tests pack their own build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-package"
out="$here/dist"
from=""
while [ $# -gt 0 ]; do
  case "$1" in
    --from) from="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "usage: $0 [--from BUILD_DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

if [ -z "$from" ]; then
  "$here/scripts/install-deps.sh" --package
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  cmake --build "$build" -j2
else
  build="$(cd "$from" && pwd)"
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)
mkdir -p "$out"
out="$(cd "$out" && pwd)"
deb="$out/setor_${version}_${arch}.deb"

umask 022
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-shlibdeps expects Debian's source layout: debian/control, and the
# package's files with their DEBIAN folder in debian/setor.
root="$work/debian/setor"
mkdir -p "$root/DEBIAN"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null

# Debian's own layout: compressed manual pages and the copyright file.
gzip -9n "$root"/usr/share/man/man1/*.1
install -D -m 644 "$here/packaging/deb/copyright" "$root/usr/share/doc/setor/copyright"
gzip -9nc "$here/packaging/deb/changelog" > "$root/usr/share/doc/setor/changelog.gz"
# The administrator's class folder for every lesson on the machine; what is
# under /etc is theirs, so an upgrade keeps their changes.
install -D -m 644 "$here/packaging/deb/class-folder" "$root/etc/setor/class-folder"
echo /etc/setor/class-folder > "$root/DEBIAN/conffiles"

# Depends: the shared libraries the programs really use, found by
# dpkg-shlibdeps, and what the lesson needs at run time without linking it.
printf 'Source: setor\n\nPackage: setor\nArchitecture: any\n' > "$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O debian/setor/usr/bin/* debian/setor/usr/libexec/setor/* | sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "dpkg-shlibdeps found no libraries" >&2; exit 1; }

sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@DEPENDS@/$shlibs/" \
    -e "s/@SIZE@/$(du -sk --apparent-size "$root/usr" | cut -f1)/" \
    "$here/packaging/deb/control.in" > "$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"

rm -f "$deb"
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "$deb"
