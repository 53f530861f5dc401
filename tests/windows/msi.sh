#!/usr/bin/env bash
# The MSI as a school's administrator deploys it and a pupil's lesson from
# the Start menu, under Wine in a fresh prefix:
# - "msiexec /i ... /qn" installs into Program Files\Сетор, with the Start
#   menu folder "Сетор" holding "Сетор" and "Настройка на урока" and an entry
#   among the installed programs;
# - the lesson's shortcut makes Documents\Сетор with the configuration file
#   that setor-setup writes on Linux, and the lesson window shows its
#   composed caption; the setup shortcut opens the setup window;
# - the keyboard alone: a point chosen and covered, "Задачи/Речник", an answer
#   with Cyrillic letters typed and saved with "Запис", "Изход" answered "Да".
#   The answers log and the saved solution are byte for byte what the Linux
#   build writes for the same keys, driven the same way in this test;
# - "msiexec /x ... /qn" removes the program and leaves the lesson folder.
# With SETOR_SCREENSHOT set, the screen with the lesson window, the classroom
# configuration and point 1 chosen is saved there as a PNG.
# Usage: tests/windows/msi.sh MSI LINUX_SETOR LINUX_SETUP SOURCE_DIR
set -euo pipefail
msi="$(realpath "$1")"
shift
source "$(dirname "$0")/../e2e/lib/common.bash" "$@"
source "$(dirname "$0")/lib/wine.bash"
trap 'stop_wine; cleanup' EXIT

# Two seconds a point. "Задачи/Речник" is open from the start but shut while
# a point's time runs: it opens once the chosen point is covered.
test_settings() {
  sed -e 's/^point \([0-9]*\) .*/point \1 rate 0/' -e 's/^switch 16 .*/switch 16 1/' \
    -e 's/^switch 17 .*/switch 17 0/' -e 's/^switch 25 .*/switch 25 0/' "$SOURCE_DIR/config/classroom.settings"
}

# What the pupil does, by the keyboard alone. The lesson window is active with
# the keyboard in the topic box. $1 is the lesson's folder.
pupil_keys() {
  local folder="$1"
  keys Tab Down Return          # into the plan; Down to point 1, Enter chooses it
  sleep 3                       # its two seconds run out
  keys F10 Right Right Right Return   # Изход, Фокус, Цвят/шрифт, Задачи/Речник
  wait_wine_window "$PROBLEMS_WINDOW" 30 >/dev/null
  # From the terminology list, where the keyboard starts, to the answer box
  # (Определение, Задачи, Условие, Оставащо време, Упътване, Авторско решение).
  keys Tab Tab Tab Tab Tab Tab Tab
  xdotool type --delay 60 's += a[i][j]; // сума по реда'
  keys Return
  xdotool type --delay 60 'ѝ и № 5'   # ѝ is not in Windows-1251: "?"
  # Запис (Връщане към урока, Ниво/Вид на задачи, Фокус, Допълнително, Запис),
  # its first item "Запис условие+решение".
  keys F10 Right Right Right Right Down Return
  for _ in $(seq 50); do [ -f "$folder/MASIVI2D_01.TXT" ] && break; sleep 0.2; done
  keys F10 Return               # Връщане към урока
  wait_wine_window "$LESSON_WINDOW" 30 >/dev/null
  keys F10 Return               # Изход
  wait_wine_window "$QUESTION_WINDOW" 30 >/dev/null
  keys Tab Return               # from "Не", the default, to "Да"
  wait_wine_window_gone "$LESSON_WINDOW" 30
}

start_x
# A Bulgarian classroom's keyboard: Latin and Bulgarian. xdotool then types
# every character of the answer with a key of its own; a key it remaps on the
# fly gives Qt under Wine the first character it ever gave.
setxkbmap -layout us,bg || fail "no Bulgarian keyboard layout"
test_settings > "$WORK/test.settings"
mkdir -p "$WORK/default"
"$SETUP_BIN" write "$SOURCE_DIR/config/classroom.settings" "$WORK/default/MASIVI2D.UFG" >/dev/null

# The Linux build first, for the bytes the Windows build must write.
make_lesson
"$SETUP_BIN" write "$WORK/test.settings" "$LESSON/MASIVI2D.UFG" >/dev/null
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
pupil_keys "$LESSON"
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
APP_PID=""
for f in OTGOVORI.TXT MASIVI2D_01.TXT; do [ -f "$LESSON/$f" ] || fail "the Linux build wrote no $f"; done
grep -q "$(cp1251 'сума по реда')" "$LESSON/OTGOVORI.TXT" || fail "the Linux build's log lacks the answer"

# The administrator's silent install, on a Bulgarian Windows: Wine's shell
# links keep their target in the code page, so on an English one a shortcut
# into "Сетор" would lead nowhere under Wine (Windows keeps it in Unicode).
bulgarian_windows
make_prefix
# With the class folder every lesson of the machine writes into.
class_folder="$DRIVE_C/Клас"
mkdir -p "$class_folder"
"$WINE" msiexec /i "$(windows_path "$msi")" "CLASSFOLDER=C:\Клас" /qn || fail "msiexec /i failed"
# Exported, as the console would show the Cyrillic in its own code page.
"$WINE" reg export 'HKLM\Software\Setor' "$(windows_path "$WORK/setor.reg")" /y >/dev/null 2>&1 ||
  fail "no HKLM\\Software\\Setor"
iconv -f UTF-16LE -t UTF-8 "$WORK/setor.reg" | tr -d '\r' | grep -qx '"ClassFolder"="C:\\\\Клас"' ||
  fail "the MSI did not keep CLASSFOLDER: $(iconv -f UTF-16LE -t UTF-8 "$WORK/setor.reg")"
programs="$DRIVE_C/Program Files/Сетор"
# A package for every user puts its shortcuts into the common Start menu;
# Wine's msiexec puts them into the user's.
menus=("$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs" "$WIN_USER_HOME/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
menu=""
for m in "${menus[@]}"; do [ -d "$m/Сетор" ] && menu="$m/Сетор"; done
for f in setor.exe setor-launcher.exe setor-setup.exe setor-class.exe classroom.settings Qt6Widgets.dll platforms/qwindows.dll \
         imageformats/qjpeg.dll imageformats/qgif.dll styles/qwindowsvistastyle.dll translations/qtbase_bg.qm; do
  [ -f "$programs/$f" ] || fail "not installed: Program Files\\Сетор\\$f ($(ls "$DRIVE_C/Program Files" | tr '\n' ' '))"
done
[ -n "$menu" ] || fail "no Start menu folder \"Сетор\": $(ls "${menus[@]}" | tr '\n' ' ')"
[ "$(ls "$menu" | LC_ALL=C sort | tr '\n' '|')" = "Класът.lnk|Настройка на урока.lnk|Сетор.lnk|" ] ||
  fail "the Start menu folder holds: $(ls "$menu" | tr '\n' ' ')"
"$WINE" reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$(windows_path "$WORK/uninstall.reg")" /y \
  >/dev/null 2>&1 || fail "no uninstall entries"
iconv -f UTF-16LE -t UTF-8 "$WORK/uninstall.reg" | tr -d '\r' > "$WORK/uninstall.txt"
grep -qx '"DisplayName"="Сетор"' "$WORK/uninstall.txt" || fail "no entry \"Сетор\" among the installed programs"

# The lesson's shortcut, first start: the lesson folder with the default configuration.
lesson="$WIN_USER_HOME/Documents/Сетор"
wine_start start "$(windows_path "$menu/Сетор.lnk")"
id=$(wait_wine_window "$LESSON_WINDOW" 60)
caption=$(xdotool getwindowname "$id")
[[ "$caption" == "Сетор - урочно съдържание. Двумерни масиви в C++  Версия  1 от "* ]] || fail "caption: $caption"
assert_file_bytes "$lesson/MASIVI2D.UFG" "$WORK/default/MASIVI2D.UFG"
if [ -n "${SETOR_SCREENSHOT:-}" ]; then
  keys Tab Down Return
  sleep 4
  import -window root "$SETOR_SCREENSHOT"
fi
keys F10 Return
wait_wine_window "$QUESTION_WINDOW" 30 >/dev/null
keys Tab Return
wait_wine_window_gone "$LESSON_WINDOW" 30

# The setup shortcut opens the setup window on that folder.
wine_start start "$(windows_path "$menu/Настройка на урока.lnk")"
id=$(wait_wine_window "^Настройка на урока" 60)
xdotool windowactivate --sync "$id" 2>/dev/null || true
keys alt+F4
wait_wine_window_gone "^Настройка на урока" 30

# The teacher shortens the points with the Windows setor-setup, in the
# Cyrillic folder; the file is the one the Linux build wrote.
"$WINE" "$(windows_path "$programs/setor-setup.exe")" write "$(windows_path "$WORK/test.settings")" \
  "$(windows_path "$lesson/MASIVI2D.UFG")" >/dev/null || fail "setor-setup.exe refused the settings"
assert_file_bytes "$lesson/MASIVI2D.UFG" "$LESSON/MASIVI2D.UFG"

# The pupil's lesson, and the files it leaves.
wine_start start "$(windows_path "$menu/Сетор.lnk")"
wait_wine_window "$LESSON_WINDOW" 60 >/dev/null
pupil_keys "$lesson"
for f in OTGOVORI.TXT MASIVI2D_01.TXT; do assert_file_bytes "$lesson/$f" "$LESSON/$f"; done
# The results file, in the lesson folder and the class folder the MSI named.
results=$(ls "$lesson"/*.setor.json 2>/dev/null | head -1)
[ -n "$results" ] || fail "the lesson wrote no results file"
cmp -s "$results" "$class_folder/$(basename "$results")" || fail "the class folder has no copy of $(basename "$results")"
"$WINE" "$(windows_path "$programs/setor-class.exe")" export "$(windows_path "$class_folder")" \
  "$(windows_path "$WORK/class.csv")" --semicolon >/dev/null || fail "setor-class.exe export failed"
[ "$(head -c 3 "$WORK/class.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the Windows export has no byte order mark"

# The silent removal leaves the pupils' work.
"$WINE" msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x failed"
[ ! -e "$programs" ] || fail "Program Files\\Сетор is still there: $(ls "$programs" | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the Start menu folder is still there: $(ls "$menu" | tr '\n' ' ')"
rm "$WORK/uninstall.reg"
"$WINE" reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$(windows_path "$WORK/uninstall.reg")" /y \
  >/dev/null 2>&1 || true
! iconv -f UTF-16LE -t UTF-8 "$WORK/uninstall.reg" | grep -q '"DisplayName"="Сетор"' || fail "the installed programs still list \"Сетор\""
for f in MASIVI2D.UFG OTGOVORI.TXT MASIVI2D_01.TXT; do assert_file_bytes "$lesson/$f" "$LESSON/$f"; done
echo "1 passed, 0 failed"
