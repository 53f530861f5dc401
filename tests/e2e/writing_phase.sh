#!/usr/bin/env bash
# A pupil covers the whole plan in the real window: the vertical ribbon
# empties point by point, the horizontal one fills, and "Задачи/Речник" opens
# only once every point is covered.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
# Two seconds a point; the plan locks on each point while it runs.
configure_with -e 's/^point \([0-9]*\) .*/point \1 rate 0/' -e 's/^switch 16 .*/switch 16 0/' \
  -e 's/^switch 17 .*/switch 17 0/' -e 's/^switch 13 .*/switch 13 1/' -e 's/^switch 19 .*/switch 19 1/'
start_setor
wait_window "Сетор - урочно съдържание" 30 >/dev/null

# Colour of one pixel of the screen, as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# Points of the ribbons at 96 DPI: 15 twips a pixel, the client area below the menu bar.
top=$(xwininfo -id "$(xdotool search --onlyvisible --name 'Сетор - урочно' | head -1)" | sed -n 's/.*Height: //p')
bar=$(( top - 8190 / 15 ))
vx=$(( 11500 / 15 + 6 )); vy_top=$(( bar + 495 / 15 + 3 ))
hx=$(( (360 + 10900) / 15 )); hy=$(( bar + 7200 / 15 + 6 ))   # near the ribbon's right end

[ "$(pixel $hx $hy)" = "192,0,0" ] || fail "the horizontal ribbon does not start red: $(pixel $hx $hy)"
menu_pick 256
xdotool search --onlyvisible --name '^Ведан' >/dev/null && fail "the problems opened before the plan was covered"

# The first point: click its row. The others: once the plan is free again,
# click the chosen row (the list lost the focus while it was locked) and go
# one row down. The chosen row stays in the list's fourth slot from then on.
list_top=$(( bar + 1200 / 15 ))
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
click_at 150 $(( list_top + 9 ))
# Within its first second the upper part shrinks and grey shows at its top.
wait_pixel $vx $vy_top "224,224,224" 0 "the vertical ribbon did not move"
# The ribbon disappears in the second the plan is released again.
for point in $(seq 2 23); do
  wait_pixel $vx $vy_top "128,0,0" 0 "point $((point - 1)) was not covered"
  slot=$(( point - 2 < 3 ? point - 2 : 3 ))
  click_at 150 $(( list_top + 18 * slot + 9 )) 1 0.1
  xdotool key Down
  wait_pixel $vx $vy_top "128,0,0" 1 "point $point did not start"
done
wait_pixel $vx $vy_top "128,0,0" 0 "the last point was not covered"
[ "$(pixel $hx $hy)" = "0,192,0" ] || fail "the horizontal ribbon did not fill: $(pixel $hx $hy)"
menu_pick 256
wait_window "^Ведан - задачи [+] речник$" 10 >/dev/null
echo "1 passed, 0 failed"
