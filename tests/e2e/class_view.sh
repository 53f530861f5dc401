#!/usr/bin/env bash
# A pupil's lesson writes its results file into the lesson folder and the
# class folder that setor-setup named; the class folder goes away in the
# middle and comes back, and the lesson goes on and catches up. Then the
# teacher's view "Класът" reads that folder, with damaged and hostile files
# beside the real one, as a screen reader reads it; a chosen pupil's answer
# is shown; the export is read back by Python's csv module.
source "$(dirname "$0")/lib/common.bash"
CLASS_BIN="$(realpath "$(dirname "$SETUP_BIN")/../class/setor-class")"
[ -x "$CLASS_BIN" ] || fail "no setor-class beside setor-setup"
start_x
make_lesson
CLASS="$WORK/class"
mkdir -p "$CLASS"
configure_with -e 's/^switch 16 0/switch 16 1/' -e 's/^switch 31 .*/switch 31 1/' -e "\$a class-folder $CLASS"
[ "$(cat "$LESSON/KLAS.TXT")" = "$CLASS" ] || fail "setor-setup did not name the class folder in KLAS.TXT"

# The answer that a results file holds for problem 1, "" when none.
answer_in() {
  /usr/bin/python3 -c 'import json,sys
r = json.load(open(sys.argv[1], encoding="utf-8"))
print(next((p["answer"] for p in r["problems"] if p["number"] == 1), ""), end="")' "$1" 2>/dev/null || true
}
# Waits up to $1 s (measured here) for the class folder's file to hold answer $2.
wait_answer() {
  local limit="$1" want="$2" start=$SECONDS
  while (( SECONDS - start < limit )); do
    for f in "$CLASS"/*.setor.json; do [ -f "$f" ] && [ "$(answer_in "$f")" = "$want" ] && return 0; done
    sleep 0.2
  done
  fail "the class folder's results file does not hold '$want' after $limit s"
}

start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 30 'int a[3][3];'
# Written at most 2 s after the change; the view's 3 s begin then.
wait_answer 6 'int a[3][3];'

# The class folder goes away (a share that dropped out): the lesson goes
# on, its own copy keeps up, and the class folder catches up once it is back.
rm -rf "$CLASS"
xdotool type --delay 30 ' a[1][1] = 5;'
start=$SECONDS
sleep 3
[ "$(answer_in "$(ls "$LESSON"/*.setor.json)")" = 'int a[3][3]; a[1][1] = 5;' ] || fail "the lesson folder's copy fell behind"
(( SECONDS - start < 6 )) || fail "typing was held up"
mkdir -p "$CLASS"
wait_answer 30 'int a[3][3]; a[1][1] = 5;'

leave_from_problems 8
grep -q '"ended": true' "$CLASS"/*.setor.json || fail "the last results file is not marked ended"
[ -f "$LESSON/OTGOVORI.TXT" ] || fail "the answers log was not written"

# Beside the real file: damaged and hostile ones.
real=$(ls "$CLASS"/*.setor.json)
head -c 120 "$real" > "$CLASS/truncated.setor.json"
echo 'MASIVI2D' > "$CLASS/notjson.setor.json"
sed 's/"machine": "[^"]*"/"machine": 7/' "$real" > "$CLASS/types.setor.json"
head -c 3000000 /dev/zero | tr '\0' ' ' > "$CLASS/huge.setor.json"
ln -s /etc/passwd "$CLASS/link.setor.json"

(exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$WORK/home" \
  "$CLASS_BIN" "$CLASS" >"$WORK/class.log" 2>&1) &
APP_PID=$!
export SETOR_A11Y_APP=setor-class
wait_window "^Класът" 20 >/dev/null
a11y --timeout 10 find table "Ученици" >/dev/null || fail "no table of pupils"
for _ in $(seq 50); do
  [ "$(a11y table table "Ученици" | wc -l)" -ge 7 ] && break
  sleep 0.2
done
a11y table table "Ученици" > "$WORK/table.txt"
cat "$WORK/table.txt"
head -1 "$WORK/table.txt" | grep -qx 'Ученик|Точки от плана|Задача|Оставащо време|Решени|Опитани|Последна проверка|Без промяна' ||
  fail "the columns are not named as shown"
pupil="$(hostname)|$(id -un)"
row=$(grep -F "$(hostname) / $(id -un)|" "$WORK/table.txt") || fail "no row for the pupil's lesson"
[[ "$row" == *"|0 от 23|урокът е приключил|няма|0|1|няма|"* ]] || fail "the pupil's row says the wrong things: $row"
for f in truncated notjson types huge link; do
  line=$(grep "^$f.setor.json|" "$WORK/table.txt") || fail "no row for $f.setor.json"
  [[ "$line" == *"повреден"* || "$line" == *"голям"* || "$line" == *"връзка"* ]] || fail "$f is not shown as damaged: $line"
done
grep -q root: "$WORK/table.txt" && fail "the view read the file a link points to"
a11y check || fail "a control of the view has no name a person would use"

# The keyboard: the table, the pupil's row, the answer with its check.
win=$(xdotool search --onlyvisible --name "^Класът" | head -1)
xdotool windowactivate --sync "$win" 2>/dev/null || true
click_named table "Ученици"
keys Home
for _ in $(seq 8); do
  [ "$(text_of text "Отговор на задача 1" 2>/dev/null)" = 'int a[3][3]; a[1][1] = 5;' ] && break
  keys Down
done
[ "$(text_of text "Отговор на задача 1")" = 'int a[3][3]; a[1][1] = 5;' ] || fail "the chosen pupil's answer is not shown"
import -window root "${TMPDIR:-/tmp}/setor-e2e-class_view-answer.png" 2>/dev/null || true

# The teacher names the pupil; the name is kept in the class folder only.
keys F2
# The name is asked in a window of its own; on a busy machine it takes a
# while to come, and what is typed before goes to the table.
for _ in $(seq 100); do
  active=$(xdotool getactivewindow 2>/dev/null || true)
  [ -n "$active" ] && [ "$active" != "$win" ] && break
  sleep 0.1
done
[ -n "$active" ] && [ "$active" != "$win" ] || fail "F2 asked no name"
# xdotool types a letter the keyboard lacks by remapping a spare key for a
# moment, and a busy program reads the key after the next remapping: with a
# Bulgarian keyboard each letter has a key of its own. It stays until the
# name is kept, so that a slow program reads the keys with it.
setxkbmap -layout bg -variant phonetic
xdotool type --delay 30 'Ана'
keys Return
for _ in $(seq 100); do grep -qs "	Ана$" "$CLASS/setor-class-names.tsv" && break; sleep 0.2; done
setxkbmap -layout us
grep -q "	Ана$" "$CLASS/setor-class-names.tsv" || fail "the pupil's name was not kept: $(cat "$CLASS/setor-class-names.tsv" 2>&1)"
import -window root "${TMPDIR:-/tmp}/setor-e2e-class_view-named.png" 2>/dev/null || true

# The export from a script, read back by another program.
"$CLASS_BIN" export "$CLASS" "$WORK/class.csv" --semicolon || fail "export failed"
/usr/bin/python3 - "$WORK/class.csv" <<'PY' || fail "the CSV does not read back"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert rows[0][:2] == ["Ученик", "Компютър"], rows[0]
assert len(rows) == 2, rows
assert rows[1][0] == "Ана" and rows[1][rows[0].index("Задача 1")] == "опитана", rows[1]
PY
"$CLASS_BIN" export "$CLASS" "$WORK/class.pdf" || fail "PDF export failed"
[ "$(head -c 4 "$WORK/class.pdf")" = "%PDF" ] || fail "not a PDF"
echo "1 passed, 0 failed"
