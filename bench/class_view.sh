#!/usr/bin/env bash
# The class view with a class of 40 on one machine: bench/class_simulator.py
# plays the pupils, bench/class_view.cpp is the real window "Класът" on the
# same folder, under a private Xvfb. Prints the figures beside their goals;
# exits 0 when every goal is met, 1 when one is missed, 2 when a figure
# could not be taken.
#   bench/class_view.sh [SECONDS] [PUPILS]       (default 120 s, 40 pupils)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-bench"
seconds="${1:-120}"
pupils="${2:-40}"
work="$(mktemp -d)"
xvfbPid="" viewPid="" simPid=""
cleanup() {
  for p in "$simPid" "$viewPid" "$xvfbPid"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
die() { echo "bench: $*" >&2; exit 2; }

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSETOR_BENCH=ON -DBUILD_TESTING=OFF >/dev/null ||
  die "configuring failed"
cmake --build "$build" -j2 --target class_view_bench >/dev/null || die "building failed"

display=":$((500 + RANDOM % 300))"
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfbPid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkdir "$work/class"
mkfifo "$work/out"
QT_QPA_PLATFORM=xcb HOME="$work" "$build/bench/class_view_bench" "$work/class" "$seconds" "$pupils" >"$work/out" &
viewPid=$!
exec 3<"$work/out"
read -r -t 30 line <&3 && [ "$line" = ready ] || die "the view did not start"
/usr/bin/python3 "$here/bench/class_simulator.py" "$work/class" "$pupils" "$((seconds + 30))" &
simPid=$!
read -r -t "$((seconds + 60))" figures <&3 || die "the view gave no figures"
echo "$figures"
set -- $figures
declare -A f
while [ $# -ge 2 ]; do f[$1]=$2; shift 2; done
status=0
check() { # name value goal-expression
  if awk "BEGIN { exit !($2 $3) }"; then echo "$1: $2 (goal $3): met"; else echo "$1: $2 (goal $3): MISSED"; status=1; fi
}
check "rows" "${f[rows]}" "== $pupils"
check "slowest row behind its file, ms" "${f[lag_max_ms]}" "<= 3000"
check "processor, % of one core" "${f[cpu_percent]}" "<= 2"
check "memory against the empty view" "${f[ratio]}" "<= 1.5"
exit $status
