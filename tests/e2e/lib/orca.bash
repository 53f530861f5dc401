# Orca as a pupil sets it up, its speech written to a log instead of spoken,
# and what it said: for the end-to-end tests that listen to a screen reader.
# Source after common.bash.
SPEECH="$WORK/speech.log"
# Orca as a pupil sets it up: Bulgarian, positions in lists spoken; its
# speech server is the log.
start_orca() {
  mkdir -p "$WORK/orca" "$WORK/home"
  cat > "$WORK/orca/user-settings.conf" <<'JSON'
{"general": {"speechServerFactory": "setor_speech_log", "speechServerInfo": null, "enableSpeech": true,
             "enablePositionSpeaking": true, "firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
JSON
  : > "$SPEECH"
  env SETOR_SPEECH_LOG="$SPEECH" PYTHONPATH="$LIB_DIR" GSETTINGS_BACKEND=memory HOME="$WORK/home" LANGUAGE=bg \
    /usr/bin/python3 "$LIB_DIR/orca_run.py" "$WORK/orca" >"$WORK/orca.log" 2>&1 &
  ORCA_PID=$!
  for _ in $(seq 300); do
    grep -q "^SPEECH OUTPUT" "$SPEECH" && return 0
    kill -0 "$ORCA_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$WORK/orca.log" >&2
  skip "Orca does not start here (its output is above)"
}

# What Orca said after the mark, one utterance a line.
MARK=0
said() { tail -n +"$((${1:-$MARK} + 1))" "$SPEECH" | sed -n "s/^SPEECH OUTPUT: '\(.*\)'$/\1/p"; }
mark() { MARK=$(wc -l < "$SPEECH"); }
# Waits up to $2 s (default 20) for Orca to say something containing $1.
expect_said() {
  local phrase="$1" limit="${2:-20}"
  for _ in $(seq $((limit * 10))); do
    grep -qF -- "$phrase" <(said) && return 0
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before Orca said '$phrase'"
    sleep 0.1
  done
  echo "Orca said since the step began:" >&2
  said | sed 's/^/  /' >&2
  fail "Orca did not say '$phrase'"
}

