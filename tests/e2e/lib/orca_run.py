#!/usr/bin/python3
"""Starts Debian's Orca for a test: its settings from PREFS_DIR, speech into
the log of setor_speech_log.py, beside any Orca of other tests.

  orca_run.py PREFS_DIR [DEBUG_FILE]

With DEBUG_FILE, Orca's own debug output goes there, a line at a time.

Orca refuses to start while another Orca of the same user runs; each test
has its own D-Bus session and accessibility bus, so here that check is
left out, and nothing else of Orca is changed.
"""
import sys

ORCA = "/usr/bin/orca"

with open(ORCA, encoding="utf-8") as f:
    source = f.read()
launcher = {"__name__": "setor_orca", "__file__": ORCA}
exec(compile(source, ORCA, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
if len(sys.argv) > 2:
    debug = launcher["debug"]
    debug.debugLevel = debug.LEVEL_ALL
    debug.debugFile = open(sys.argv[2], "w", encoding="utf-8", buffering=1)
sys.argv = ["orca", "--user-prefs", sys.argv[1]]
sys.exit(launcher["main"]())
