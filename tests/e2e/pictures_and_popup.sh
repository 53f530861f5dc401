#!/usr/bin/env bash
# Clicking the start picture, larger than its small box, opens the full-size
# view at the picture's size; a right click on the lesson window's surface
# opens the information popup, a right click on a control does not.
source "$(dirname "$0")/lib/common.bash"
start_x
make_lesson
configure_lesson
start_setor
wait_window "$LESSON_WINDOW" 30 >/dev/null

visible_windows() { { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; } | wc -l; }

PICTURE="~^Илюстрация към точката: "
click_named image "$PICTURE" "$LESSON_WINDOW"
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
click_named image "$PICTURE" "$LESSON_WINDOW" 3   # right click on the picture box
[ "$(visible_windows)" -le "$before" ] || fail "a right click on a control opened a popup"
# The surface below the last control of the window: bottom left, inside the window.
read -r wx wy ww wh < <(a11y find frame "~$LESSON_WINDOW")
click_at $(( wx + 20 )) $(( wy + wh - 6 )) 3
[ "$(visible_windows)" -gt "$before" ] || fail "a right click on the window's surface opened no popup"
keys Escape
sleep 0.3
[ "$(visible_windows)" -le "$before" ] || fail "the popup did not close"
# Again, and its first item with the keyboard: it is the information menu.
click_at $(( wx + 20 )) $(( wy + wh - 6 )) 3
keys Down Return
[ "$(visible_windows)" -le "$before" ] || fail "the popup did not close on its item"
first=$(head -n 1 "$SOURCE_DIR/content/Kelo_Dis/Dopyln_M/1.txt" | tr -d '\r')
text_of text "Допълнителен материал" | head -n 1 | grep -qF "$first" || fail "the popup's first item did not show the supplementary material"
echo "1 passed, 0 failed"
