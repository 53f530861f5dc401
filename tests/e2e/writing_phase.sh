#!/usr/bin/env bash
# A pupil covers the whole plan in the real window: the vertical ribbon
# empties point by point, the horizontal one fills, and "Задачи/Речник" opens
# only once every point is covered.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
# Two seconds a point, the whole plan in one hour; the plan locks on each
# point while it runs.
configure_with -e 's/^point \([0-9]*\) .*/point \1 rate 0/' -e '/^today /d' -e 's/^switch 16 .*/switch 16 0/' \
  -e 's/^switch 17 .*/switch 17 0/' -e 's/^switch 13 .*/switch 13 1/' -e 's/^switch 19 .*/switch 19 1/'
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null

# Colour of one pixel of the screen, as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# The ribbons lie under the labels that carry their tooltips: the vertical
# one 100 of the label's 1195 twips from its left, 195 wide; the horizontal
# one along the whole top of the label without a name.
read -r lx ly lw _ < <(a11y --window "$LESSON_WINDOW" find label "~^Показва оставащащото време")
vx=$(( lx + lw * 195 / 1195 )); vy_top=$(( ly + 3 ))
read -r hx0 hy0 hw _ < <(a11y --window "$LESSON_WINDOW" find label "")
hx=$(( hx0 + hw - hw / 110 - 1 )); hy=$(( hy0 + 6 ))   # near the ribbon's right end
# The ribbon steps by the geometry taken at the design size, before the
# window was maximized: covered, it is green from its left to 11260 twips.
read -r fx _ < <(a11y find frame "~$LESSON_WINDOW")
hx_done=$(( fx + (360 + 10900) / 15 ))

[ "$(pixel $hx $hy)" = "192,0,0" ] || fail "the horizontal ribbon does not start red: $(pixel $hx $hy)"
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
xdotool search --onlyvisible --name "$PROBLEMS_WINDOW" >/dev/null && fail "the problems opened before the plan was covered"

# Waits up to 8 s for a pixel to take (or, with negate 1, to leave) a colour.
wait_pixel() {
  local x="$1" y="$2" want="$3" negate="$4" what="$5"
  for _ in $(seq 80); do
    local now
    now=$(pixel "$x" "$y")
    if [ "$negate" = 1 ]; then [ "$now" != "$want" ] && return 0; else [ "$now" = "$want" ] && return 0; fi
    sleep 0.1
  done
  fail "$what"
}
# The title of visible plan point k, as the plan shows it.
point_title() { sed -n "$(( $1 + 1 ))p" "$SOURCE_DIR/content/Kelo_Dis/Plan_Kelo_0.lst" | tr -d '\r' | cut -c5-; }

# The first point: click its row. The others: once the plan is free again,
# click the chosen row and go one row down.
click_named "list item" "$(point_title 1)" "$LESSON_WINDOW"
# Within its first second the upper part shrinks and grey shows at its top.
wait_pixel $vx $vy_top "224,224,224" 0 "the vertical ribbon did not move"
# The ribbon disappears in the second the plan is released again.
for point in $(seq 2 23); do
  wait_pixel $vx $vy_top "128,0,0" 0 "point $((point - 1)) was not covered"
  at=$(a11y --window "$LESSON_WINDOW" center "list item" "$(point_title $((point - 1)))") || fail "no row for point $((point - 1))"
  # shellcheck disable=SC2086
  click_at $at 1 0.1
  keys Down Return
  wait_pixel $vx $vy_top "128,0,0" 1 "point $point did not start"
done
wait_pixel $vx $vy_top "128,0,0" 0 "the last point was not covered"
[ "$(pixel $hx_done $hy)" = "0,192,0" ] || fail "the horizontal ribbon did not fill: $(pixel $hx_done $hy)"
[ "$(pixel $hx $hy)" != "192,0,0" ] || fail "red is left at the ribbon's end"
menu_pick "$LESSON_WINDOW" "Задачи/Речник"
wait_window "$PROBLEMS_WINDOW" 10 >/dev/null
echo "1 passed, 0 failed"
