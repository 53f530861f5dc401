#!/usr/bin/env bash
# The keyboard's place shows in the real window: the plan, reached with Tab
# and nothing chosen yet, wears its frame at its edges and nowhere else, and
# still does after the wheel scrolls it (scrolling moves the pixels shown).
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_lesson
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null
wait_focus "text|Тема"
keys Tab
wait_focus "list|План"

# The rows, top to bottom, where a column of the plan is black, as "first-last" runs.
read -r px py pw ph < <(a11y --window "$LESSON_WINDOW" find list "План")
x=$(( px + pw - 24 ))   # right of the rows' text, left of the scroll bar
black_runs() {
  import -window root -crop "1x${ph}+${x}+${py}" -depth 8 txt:- 2>/dev/null |
    awk -F'[:,() ]+' 'NR > 1 && $3 == 0 && $4 == 0 && $5 == 0 { print $2 }' |
    awk 'NR == 1 { s = $1 } NR > 1 && $1 != p + 1 { print s "-" p; s = $1 } { p = $1 } END { if (NR) print s "-" p }' |
    paste -sd' '
}
framed=$(black_runs)
[ "$(wc -w <<<"$framed")" = 2 ] || fail "the focused plan does not show one frame at its edges: black rows $framed"
top=${framed%% *}; bottom=${framed##* }
[ "${top%-*}" -le 3 ] && [ "${bottom#*-}" -ge $(( ph - 4 )) ] || fail "the frame is not at the plan's edges: black rows $framed of $ph"

rows() { import -window root -crop "${pw}x${ph}+${px}+${py}" -depth 8 rgb:- 2>/dev/null | md5sum; }
before=$(rows)
xdotool mousemove "$x" $(( py + ph / 2 ))
for _ in 1 2 3; do xdotool click 5; sleep 0.3; done
sleep 0.5
[ "$(rows)" != "$before" ] || fail "the wheel did not scroll the plan"
[ "$(black_runs)" = "$framed" ] || fail "scrolling left the frame at black rows $(black_runs), not $framed"
[ -z "$(a11y selected list План)" ] || fail "scrolling chose a plan point"
echo "1 passed, 0 failed"
