#!/usr/bin/env bash
# The teacher's view "Класът" with the screen reader Orca and the keyboard:
# the table says its pupils and their cells as the arrows reach them, and
# while the pupils' files keep changing Orca says nothing unasked.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/orca.bash"
command -v orca >/dev/null || skip "Orca is not installed (scripts/install-deps.sh --tests installs it)"
CLASS_BIN="$(realpath "$(dirname "$SETUP_BIN")/../class/setor-class")"
start_x
CLASS="$WORK/class"
mkdir -p "$CLASS"
# Three pupils; the second one keeps working while the teacher listens.
write_pupils() {
  /usr/bin/python3 - "$CLASS" "$1" <<'PY'
import json, sys
folder, step = sys.argv[1], int(sys.argv[2])
for n, name in enumerate(["ana", "boris", "vera"]):
    covered = 3 + n + (step if name == "boris" else 0)
    r = {"format": "setor-results", "version": 1, "machine": f"PC-0{n + 1}", "user": name,
         "started": "2026-03-02T08:00:00+02:00", "updated": f"2026-03-02T08:{10 + step:02d}:00+02:00", "ended": False,
         "plan": {"points": 23, "covered": [{"point": k, "title": "т", "at": "t"} for k in range(1, covered + 1)]},
         "current": {"problem": 0, "secondsLeft": 0, "running": False}, "problems": []}
    with open(f"{folder}/{name}.tmp", "w", encoding="utf-8") as f:
        json.dump(r, f, ensure_ascii=False)
    import os
    os.replace(f"{folder}/{name}.tmp", f"{folder}/PC-0{n + 1}_{name}_1_1.setor.json")
PY
}
write_pupils 0

start_orca
(exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$WORK/home" \
  "$CLASS_BIN" "$CLASS" >"$WORK/class.log" 2>&1) &
APP_PID=$!
export SETOR_A11Y_APP=setor-class
win=$(wait_window "^Класът" 20)
xdotool windowactivate --sync "$win" 2>/dev/null || true
for _ in $(seq 50); do [ "$(a11y table table "Ученици" 2>/dev/null | wc -l)" -ge 4 ] && break; sleep 0.2; done

# Tab from the filter to the table, then down the rows.
click_named text "Търсене:"
mark
keys Tab
expect_said "Ученици"
mark
keys Down
expect_said "PC-02 / boris"
mark
keys Right
expect_said "4 от 23"

# Boris works on; the view follows, and Orca stays silent.
mark
for step in 1 2 3 4 5; do
  write_pupils "$step"
  sleep 2
done
for _ in $(seq 50); do a11y table table "Ученици" 2>/dev/null | grep -c "|9 от 23|" | grep -q 1 && break; sleep 0.2; done
a11y table table "Ученици" > "$WORK/table.txt"
grep -q "^PC-02 / boris|PC-02 / boris|9 от 23|" "$WORK/table.txt" || { cat "$WORK/table.txt"; said; fail "the view did not follow the file"; }
sleep 1
unasked=$(said)
[ -z "$unasked" ] || fail "Orca said without being asked: $unasked"
# Asked again, the cell says what it shows now.
keys Left Right
expect_said "9 от 23"
echo "1 passed, 0 failed"
