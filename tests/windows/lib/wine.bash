# The Windows build under Wine, for the tests in tests/windows: a fresh Wine
# prefix of the test's own, on the private X server and window manager of
# tests/e2e/lib/common.bash (source that first).

# Debian's wine64 puts no command on PATH unless the "wine" package is there.
WINE="$(command -v wine64 || echo /usr/lib/wine/wine64)"
WINESERVER="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
DRIVE_C=""
[ -x "$WINE" ] || skip "no wine64"

# Wine takes its Windows code page from the Linux locale and reads command
# lines in the locale's encoding. C.UTF-8 makes an English Windows (code page
# 1252), where nothing Cyrillic survives the code page; bulgarian_windows a
# Bulgarian one (1251), as in a Bulgarian school, from a locale of the test's
# own.
export LC_ALL=C.UTF-8
bulgarian_windows() {
  mkdir -p "$WORK/locale"
  localedef -i bg_BG -f UTF-8 "$WORK/locale/bg_BG.UTF-8" 2>/dev/null || fail "no Bulgarian locale could be made"
  export LOCPATH="$WORK/locale"
  # The shell itself does not look in LOCPATH; the programs it starts do.
  export LC_ALL=bg_BG.UTF-8 2>/dev/null
}

# A new Windows for this test alone. Its documents folder is a folder of the
# test's work, not the user's. Mono, Gecko and the desktop menus are not
# wanted: the lesson needs none of them. Registry lines given ($1, in the
# form of a .reg file) are added before any program runs.
make_prefix() {
  export WINEPREFIX="$WORK/wine" WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=d;winemenubuilder.exe=d"
  export HOME="$WORK/home"
  mkdir -p "$HOME"
  DRIVE_C="$WINEPREFIX/drive_c"
  WIN_USER_HOME="$DRIVE_C/users/$(id -un)"
  "$WINE" wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
  # Times New Roman and Arial, the lesson's fonts, are part of Windows;
  # Wine has Liberation's, which have their metrics.
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n"Times New Roman"="Liberation Serif"\n"Arial"="Liberation Sans"\n\n%s\n' \
    "${1:-}" > "$WORK/prefix.reg"
  # Right after wineboot the registry may still be busy: a refusal is tried
  # again once the prefix's programs have settled.
  local try
  for try in 1 2 3; do
    "$WINE" regedit /S "$(windows_path "$WORK/prefix.reg")" >"$WORK/regedit.log" 2>&1 && break
    [ "$try" = 3 ] && { cat "$WORK/regedit.log" >&2; fail "the registry settings were refused"; }
    "$WINESERVER" -w
    sleep 1
  done
  # Wine's services read their settings when they start.
  "$WINESERVER" -w
}

# A Linux path as Windows names it: on C: when it is in the prefix, else on
# Wine's drive Z:, the Linux root.
windows_path() {
  local p="$1"
  if [ -n "$DRIVE_C" ] && [[ "$p" == "$DRIVE_C"/* ]]; then p="C:${p#"$DRIVE_C"}"; else p="Z:$p"; fi
  echo "${p//\//\\}"
}

# Starts a Windows program in the background; APP_PID is its process.
wine_start() {
  "$WINE" "$@" >"$WORK/wine.log" 2>&1 &
  APP_PID=$!
}

# Waits up to $2 s for a visible window whose title matches $1 and prints
# its id. A program under Wine may be a process other than the one started
# (the launcher gives way to the lesson), so only the window counts.
wait_wine_window() {
  local pattern="$1" limit="${2:-30}" id=""
  for _ in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return 0; }
    sleep 0.1
  done
  cat "$WORK/wine.log" >&2 2>/dev/null || true
  fail "no window titled like '$pattern'"
}

# Waits until no visible window's title matches $1.
wait_wine_window_gone() {
  for _ in $(seq $((${2:-20} * 10))); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ] && return 0
    sleep 0.1
  done
  fail "the window '$1' is still there"
}

# Ends the prefix's programs and its server.
stop_wine() { [ -n "${WINEPREFIX:-}" ] && "$WINESERVER" -k 2>/dev/null || true; }
