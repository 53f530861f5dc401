#!/usr/bin/env bash
# No way of pasting gets anything into the lesson's text boxes or stops the
# lesson: Ctrl+V, Shift+Insert, Ctrl+Shift+Insert, a middle click,
# "Поставяне" in the context menu, assistive technology's paste and text
# dragged from another program; in the answer box and in its big view
# ("Фокус"), with the clipboard holding the lesson's own empty content and
# with another program's text just put on it. The answers log at the end
# still holds the answer as typed.
source "$(dirname "$0")/lib/common.bash"
[ -x "${SETOR_DRAG_SOURCE:-}" ] || skip "no drag source program (SETOR_DRAG_SOURCE)"
start_x
make_lesson
configure_with -e 's/^switch 16 .*/switch 16 1/'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
BIG_WINDOW="^Изберете желана стойност за размер на шрифта$"
BIG_VIEW="Текстът в едър шрифт"
OUTSIDE="преписан текст"
TYPED="int x;"

click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
xdotool type --delay 40 "$TYPED"
[ "$(text_of text "$ANSWER_BOX" "$PROBLEMS_WINDOW")" = "$TYPED" ] || fail "typing did not reach the answer box"

# The lesson is alive and the box holds what was typed.
unchanged() {
  local role="$1" name="$2" window="$3" how="$4"
  sleep 0.3
  kill -0 "$APP_PID" 2>/dev/null || { cat "$WORK/setor.log" >&2; fail "$how killed the lesson"; }
  local now
  now=$(text_of "$role" "$name" "$window")
  [ "$now" = "$TYPED" ] || fail "$how: '$name' holds '$now'"
}

# Another program's text on the clipboard and the selection, just now: the
# lesson takes them back within a tick, so a paste must follow at once.
outside_text() {
  printf '%s' "$OUTSIDE" | xclip -selection clipboard -i
  printf '%s' "$OUTSIDE" | xclip -selection primary -i
}

# Another program whose left half drags a text and whose right half takes drops.
DRAG_LOG="$WORK/drag.log"
env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$SETOR_DRAG_SOURCE" "$OUTSIDE" >"$DRAG_LOG" 2>&1 &
DRAG_PID=$!
drag_window=$(wait_window "^Друга програма$" 30)
xdotool windowmove --sync "$drag_window" 900 560 2>/dev/null || true
sleep 0.5

drag_to() {
  local x="$1" y="$2"
  read -r dx dy dw dh < <(xdotool getwindowgeometry --shell "$drag_window" | awk -F= '
    /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}')
  xdotool windowraise "$drag_window"
  xdotool mousemove $((dx + dw / 4)) $((dy + dh / 2)) mousedown 1
  sleep 0.2
  local i
  for i in $(seq 1 10); do
    xdotool mousemove $((dx + dw / 4 + (x - dx - dw / 4) * i / 10)) $((dy + dh / 2 + (y - dy - dh / 2) * i / 10))
    sleep 0.05
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}

# Dragging works on this desktop: into the other program's own box.
read -r gx gy gw gh < <(xdotool getwindowgeometry --shell "$drag_window" | awk -F= '
  /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}')
drag_to $((gx + gw * 3 / 4)) $((gy + gh / 2))
grep -q "received: $OUTSIDE" "$DRAG_LOG" || fail "dragging does not work here: $(cat "$DRAG_LOG")"

every_way_in() {
  local role="$1" name="$2" window="$3"
  local x y
  read -r x y < <(a11y --window "$window" center "$role" "$name")
  click_at "$x" "$y"

  # The keys, on the lesson's own empty content and on another program's text.
  local k
  for k in ctrl+v shift+Insert ctrl+shift+Insert; do
    keys "$k" "$k"
    unchanged "$role" "$name" "$window" "$k"
    outside_text
    keys "$k"
    unchanged "$role" "$name" "$window" "$k after another program copied"
  done

  # A middle click pastes the selection on X11.
  click_at "$x" "$y" 2
  unchanged "$role" "$name" "$window" "a middle click"
  outside_text
  click_at "$x" "$y" 2 0.1
  unchanged "$role" "$name" "$window" "a middle click after another program selected"

  # The context menu's "Поставяне" is there, disabled, and clicking it does nothing.
  local item
  item=$(a11y popup xdotool mousemove "$x" "$y" click 3 | grep "^Поставяне") ||
    fail "no „Поставяне“ in the context menu of '$name'"
  grep -qw enabled <<<"${item#*|}" && fail "„Поставяне“ is enabled in the context menu of '$name': $item"
  local ix iy iw ih
  read -r ix iy iw ih <<<"${item##*|}"
  click_at $((ix + iw / 2)) $((iy + ih / 2))
  keys Escape
  unchanged "$role" "$name" "$window" "„Поставяне“"

  # Assistive technology's own paste.
  outside_text
  a11y --window "$window" paste "$role" "$name" || true
  unchanged "$role" "$name" "$window" "assistive technology's paste"

  # Text dragged from the other program is refused.
  : >"$DRAG_LOG"
  drag_to "$x" "$y"
  grep -q "drag ended: 0" "$DRAG_LOG" || fail "the drop into '$name' was not refused: $(cat "$DRAG_LOG")"
  unchanged "$role" "$name" "$window" "a drop"
}

every_way_in text "$ANSWER_BOX" "$PROBLEMS_WINDOW"

# The big view of the answer: "Фокус" while the answer box has the keyboard.
click_named text "$ANSWER_BOX" "$PROBLEMS_WINDOW"
menu_pick "$PROBLEMS_WINDOW" "Фокус"
wait_window "$BIG_WINDOW" 10 >/dev/null
a11y states text "$BIG_VIEW" | grep -q "editable" || fail "the big view of the answer is not editable"
every_way_in text "$BIG_VIEW" "$BIG_WINDOW"
kill "$DRAG_PID" 2>/dev/null || true
xdotool windowactivate --sync "$(wait_window "$BIG_WINDOW" 5)" 2>/dev/null || true
# In the code editor the first Escape readies Tab to move on; the second closes.
keys Escape Escape
for _ in $(seq 30); do xdotool search --onlyvisible --name "$BIG_WINDOW" >/dev/null 2>&1 || break; sleep 0.1; done

# The lesson still ends as usual, and the answer it logs is the one typed.
leave_from_problems
log="$LESSON/$(answers_log_name)"
[ -f "$log" ] || fail "no answers log"
iconv -f WINDOWS-1251 -t UTF-8 "$log" | grep -qF "$TYPED" || fail "the answers log lacks the answer: $(iconv -f WINDOWS-1251 -t UTF-8 "$log")"
echo "1 passed, 0 failed"
