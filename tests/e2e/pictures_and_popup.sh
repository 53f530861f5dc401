#!/usr/bin/env bash
# Clicking the start picture, larger than its small box, opens the full-size
# view at the picture's size; a right click on the lesson window's surface
# opens the information popup, a right click on a control does not.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_lesson
start_setor
wait_window "Сетор - урочно съдържание" 30 >/dev/null

visible_windows() { { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; } | wc -l; }

# The small picture box: left 150, top 2520 twips; the client starts below the menu bar.
lesson=$(xdotool search --onlyvisible --name 'Сетор - урочно' | head -1)
height=$(xwininfo -id "$lesson" | sed -n 's/.*Height: //p')
bar=$(( height - 8190 / 15 ))
click_at $(( 150 / 15 + 20 )) $(( bar + 2520 / 15 + 20 ))
view=$(wait_window "^Пълен размер на графиката$" 10)
read -r w h < <(xwininfo -id "$view" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
# The start picture's display size in pixels, from the lesson's picture list.
read -r pw ph < <(awk -v n="$(sed -n 1p "$SOURCE_DIR/content/Kelo_Gra/Spi_GR_3.lst" | tr -d '\r')" \
  '$1 == "G" && $2 == n {print int($4 / 15), int($5 / 15)}' "$SOURCE_DIR/content/Kelo_Gra/pictures.lst")
[ "$w" -ge "$pw" ] && [ "$w" -le $(( pw + 20 )) ] || fail "full-size view is $w wide for a picture of $pw"
[ "$h" -ge "$ph" ] && [ "$h" -le $(( ph + 20 )) ] || fail "full-size view is $h high for a picture of $ph"
xdotool windowunmap "$view" 2>/dev/null || true
sleep 0.3

before=$(visible_windows)
click_at $(( 150 / 15 + 20 )) $(( bar + 2520 / 15 + 20 )) 3   # right click on the picture box
[ "$(visible_windows)" -le "$before" ] || fail "a right click on a control opened a popup"
click_at 400 $(( height - 6 )) 3                             # right click on the surface
[ "$(visible_windows)" -gt "$before" ] || fail "a right click on the window's surface opened no popup"
xdotool key Escape
sleep 0.3
[ "$(visible_windows)" -le "$before" ] || fail "the popup did not close"
echo "1 passed, 0 failed"
