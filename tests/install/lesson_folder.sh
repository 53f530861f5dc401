#!/usr/bin/env bash
# The lesson folder ./run.sh prepares: the program is brought up to date on
# every start, the default configuration is written only when the folder has
# none, so a teacher's own configuration there is never lost.
# Usage: lesson_folder.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$(realpath "$1")"
build="$(realpath "$2")"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lesson="$work/lesson"
prepare() { "$source_dir/scripts/prepare-lesson.sh" "$build" "$lesson" "$@" > "$work/said"; }

"$build/tools/setup/setor-setup" write "$source_dir/config/classroom.settings" "$work/default.UFG"

prepare
cmp -s "$lesson/setor" "$build/setor" || fail "the program was not copied"
cmp -s "$lesson/MASIVI2D.UFG" "$work/default.UFG" || fail "the first start did not write the default configuration"
grep -qF "$lesson/MASIVI2D.UFG" "$work/said" || fail "the first start did not say where it wrote the configuration"

# A teacher writes the class's own configuration (version 1.05: record 3's
# number, bytes 280 to 283); a rebuilt program comes in between.
printf '\x69\x00\x00\x00' | dd of="$lesson/MASIVI2D.UFG" bs=1 seek=280 conv=notrunc status=none
cp "$lesson/MASIVI2D.UFG" "$work/teacher.UFG"
cmp -s "$work/teacher.UFG" "$work/default.UFG" && fail "the teacher's configuration was not changed"
echo "an older program" > "$lesson/setor"
prepare
cmp -s "$lesson/MASIVI2D.UFG" "$work/teacher.UFG" || fail "the teacher's configuration was overwritten"
cmp -s "$lesson/setor" "$build/setor" || fail "the program was not brought up to date"
[ -s "$work/said" ] && fail "a start that wrote nothing said: $(cat "$work/said")"

echo "passed"
