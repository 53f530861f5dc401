#!/usr/bin/env bash
# The launcher of the Debian package, unpacked into a scratch folder and
# started as a desktop menu starts it, with a fresh home folder: it creates
# the lesson folder with the default configuration and the lesson window
# opens there with no message; on the next start a configuration the teacher
# changed in between is kept, and the entry's setup action opens the setup
# window on it. Without a documents folder the lesson folder goes into the
# home folder; a folder that cannot be made is told in a dialog.
source "$(dirname "$0")/lib/common.bash"
deb=$(ls "${SETOR_DEB_DIR:?made by the install_deb test}"/setor_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || fail "no package in $SETOR_DEB_DIR"
root="$WORK/root"
dpkg-deb -x "$deb" "$root"
caption="Сетор - урочно съдържание"

# The launcher as the desktop starts it: the environment of a session, the
# home folder as its current folder.
launch() {
  local home="$1" env="${2:-}"
  shift $(( $# < 2 ? $# : 2 ))
  (cd "$home" && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$home" LANG=C.UTF-8 $env \
    "$root/usr/bin/setor-launcher" "$@" >"$WORK/setor.log" 2>&1) &
  APP_PID=$!
}

stop_lesson() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

no_message() {
  [ -z "$(xdotool search --onlyvisible --name '^Електронен урок$' 2>/dev/null || true)" ] || fail "a message is shown: $1"
}

start_x

# A desktop whose documents folder is ~/Документи.
home="$WORK/home"
mkdir -p "$home/.config" "$home/Документи"
echo 'XDG_DOCUMENTS_DIR="$HOME/Документи"' >"$home/.config/user-dirs.dirs"
lesson="$home/Документи/Сетор"
"$root/usr/bin/setor-setup" write "$root/usr/share/setor/classroom.settings" "$WORK/default.UFG"

launch "$home"
id=$(wait_window "$caption" 30)
no_message "on the first start"
assert_file_bytes "$lesson/MASIVI2D.UFG" "$WORK/default.UFG"
[ "$(readlink "/proc/$APP_PID/cwd")" = "$lesson" ] || fail "the lesson runs in $(readlink "/proc/$APP_PID/cwd")"
[[ "$(xdotool getwindowname "$id")" == *"  Версия  1 от "* ]] || fail "caption: $(xdotool getwindowname "$id")"
stop_lesson

# The teacher changes the configuration: version 1.05 (record 3's number,
# bytes 280 to 283).
printf '\x69\x00\x00\x00' | dd of="$lesson/MASIVI2D.UFG" bs=1 seek=280 conv=notrunc status=none
cp "$lesson/MASIVI2D.UFG" "$WORK/teacher.UFG"
launch "$home"
id=$(wait_window "$caption" 30)
no_message "on the second start"
[[ "$(xdotool getwindowname "$id")" == *"  Версия  1.05 от "* ]] || fail "the teacher's version is not shown: $(xdotool getwindowname "$id")"
assert_file_bytes "$lesson/MASIVI2D.UFG" "$WORK/teacher.UFG"
stop_lesson

# The menu entry's action "Настройка на урока": the setup window on the same
# lesson folder, which shows the teacher's version.
launch "$home" "" --setup
wait_window "^Настройка на урока" 30 >/dev/null
[ "$(readlink "/proc/$APP_PID/cwd")" = "$lesson" ] || fail "the setup window runs in $(readlink "/proc/$APP_PID/cwd")"
assert_file_bytes "$lesson/MASIVI2D.UFG" "$WORK/teacher.UFG"
stop_lesson

# No documents folder: the home folder.
bare="$WORK/bare"
mkdir -p "$bare"
launch "$bare"
wait_window "$caption" 30 >/dev/null
no_message "in a home without a documents folder"
assert_file_bytes "$bare/Сетор/MASIVI2D.UFG" "$WORK/default.UFG"
stop_lesson

# A folder that cannot be made: a dialog, no lesson, a failed exit.
touch "$WORK/a-file"
launch "$bare" SETOR_LESSON_DIR="$WORK/a-file/Сетор"
box=$(wait_window '^Електронен урок$' 20)
[ -z "$(xdotool search --onlyvisible --name "$caption" 2>/dev/null || true)" ] || fail "the lesson started anyway"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
xdotool keyup Return
status=0
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" = 1 ] || fail "the launcher ended with $status after its dialog"
echo "5 passed, 0 failed"
