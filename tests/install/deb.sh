#!/usr/bin/env bash
# The Debian package made from this build: its name and fields, the desktop
# entry and the metainfo validated, and, unpacked into a scratch folder,
# every file a classroom machine needs, with programs that run from there.
# Usage: deb.sh SOURCE_DIR BUILD_DIR VERSION OUT_DIR
# The package stays in OUT_DIR for the launcher's end-to-end test.
set -euo pipefail
source_dir="$(realpath "$1")"
build="$(realpath "$2")"
version="$3"
out="$4"
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
deb=$("$source_dir/scripts/package.sh" --from "$build" --out "$out")
[ "$deb" = "$(realpath "$out")/setor_${version}_$(dpkg --print-architecture).deb" ] || fail "package written as $deb"
[ -f "$deb" ] || fail "$deb is missing"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = setor ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
depends=", $(field Depends),"
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libseccomp2 bubblewrap fonts-liberation qt6-translations-l10n; do
  [[ "$depends" == *", $needed"[,\ ]* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(field Recommends)" == *g++* ]] || fail "g++ is not recommended"
# Debian's own checks: no error and no warning.
if command -v lintian >/dev/null; then
  tags=$(lintian --fail-on none "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
  [ -z "$tags" ] || fail "lintian: $tags"
else
  fail "lintian is not installed (scripts/install-deps.sh --tests)"
fi
[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles)" = /etc/setor/class-folder ] ||
  fail "/etc/setor/class-folder is not a conffile"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"

id=bg.setor.setor
for f in usr/bin/setor usr/bin/setor-setup usr/bin/setor-launcher usr/bin/setor-class usr/libexec/setor/setor-sandbox; do
  [ -x "$root/$f" ] || fail "$f is missing or not executable"
  # An installed program must not look for libraries in the build folder.
  if readelf -d "$root/$f" | grep -qE 'RPATH|RUNPATH'; then fail "$f carries a library path"; fi
done
for f in usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/man/man1/setor.1.gz usr/share/man/man1/setor-setup.1.gz usr/share/man/man1/setor-launcher.1.gz \
         usr/share/man/man1/setor-class.1.gz usr/share/applications/$id.class.desktop etc/setor/class-folder \
         usr/share/setor/classroom.settings usr/share/doc/setor/copyright usr/share/doc/setor/changelog.gz; do
  [ -s "$root/$f" ] || fail "$f is missing"
done
for page in "$root"/usr/share/man/man1/*.gz; do gzip -t "$page" || fail "$page is not gzip"; done
cmp -s "$root/usr/share/setor/classroom.settings" "$source_dir/config/classroom.settings" ||
  fail "the installed classroom settings differ from config/classroom.settings"
for size in 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/setor.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] || fail "$icon is $(identify -format '%m %wx%h' "$icon")"
done

desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
desktop-file-validate "$root/usr/share/applications/$id.class.desktop" || fail "the class view's desktop entry does not validate"
grep -qx 'Exec=setor-class' "$desktop" || fail "the lesson's entry has no action for the class view"
grep -qx 'Exec=setor-launcher' "$desktop" || fail "the desktop entry does not start the launcher"
grep -qx 'Icon=setor' "$desktop" || fail "the desktop entry names another icon"
grep -qx 'Categories=Education;ComputerScience;' "$desktop" || fail "categories"
grep -qx 'Name\[bg\]=Сетор' "$desktop" || fail "no Bulgarian name"
grep -q '^Comment\[bg\]=.' "$desktop" || fail "no Bulgarian comment"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches another desktop entry"
grep -q '<summary xml:lang="bg">' "$metainfo" || fail "no Bulgarian summary"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"

# A pupil's program reads whatever the sandbox shows under /usr: all of it
# but the lesson's own executable, which it shows empty. No other installed
# file may hold the problems' expected outputs, or a program could print
# them and pass every test without solving anything. The lesson must hold
# them, or the search would find nothing anywhere.
/usr/bin/python3 - "$root" "$source_dir/content-samples" <<'PY' || fail "the problems' tests can be read under /usr"
import pathlib, sys
root, samples = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
# Outputs long enough not to turn up anywhere by chance.
needles = [p.read_bytes() for p in sorted(samples.glob("*/*.out")) if len(p.read_bytes().strip()) >= 12]
lesson = root / "usr/bin/setor"
missing = [n for n in needles if n not in lesson.read_bytes()]
if not needles or missing:
    sys.exit(f"the lesson itself lacks {len(missing)} of {len(needles)} expected outputs: the search is blind")
found = []
for f in sorted((root / "usr").rglob("*")):
    if f == lesson or not f.is_file() or f.is_symlink():
        continue
    data = f.read_bytes()
    hits = sum(n in data for n in needles)
    if hits:
        found.append(f"{f.relative_to(root)}: {hits} expected outputs")
if found:
    sys.exit("\n".join(found))
PY

# The unpacked programs run from where they are.
"$root/usr/bin/setor-setup" write "$root/usr/share/setor/classroom.settings" "$work/MASIVI2D.UFG" ||
  fail "the packaged setor-setup cannot write the packaged settings"
[ "$(stat -c %s "$work/MASIVI2D.UFG")" = 600 ] || fail "the packaged setor-setup wrote $(stat -c %s "$work/MASIVI2D.UFG") bytes"
mkdir "$work/class"
"$root/usr/bin/setor-class" export "$work/class" "$work/class.csv" >/dev/null || fail "the packaged setor-class cannot export"
[ "$(head -c 3 "$work/class.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the export has no byte order mark"
echo "$deb: passed"
