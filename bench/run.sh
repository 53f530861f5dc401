#!/usr/bin/env bash
# Measures the program against its twin (its first screen built directly in
# Qt) and a bare Qt window, and the lesson logic's timer ticks and resizes,
# and prints each figure beside its goal. Every figure is taken beside its
# yardstick in the same run (medians over repeated runs: the machine is
# noisy), so a slower or busier machine moves both sides alike. The idle CPU
# goal is absolute; the ticking twin's figure beside it shows the machine's
# floor at the time.
#
#   bench/run.sh
#
# Builds in build-bench/ (Release, -DSETOR_BENCH=ON), runs everything under a
# private Xvfb, and exits 0 when every goal is met, 1 when one is missed and
# 2 when a measurement could not be taken. BENCH_RUNS (default 15),
# BENCH_CPU_RUNS (default 5) and BENCH_CHECK_RUNS (default 7) set the
# repetitions.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-bench"
runs="${BENCH_RUNS:-15}"
cpuRuns="${BENCH_CPU_RUNS:-5}"
checkRuns="${BENCH_CHECK_RUNS:-7}"
work="$(mktemp -d)"
xvfbPid=""
busPid=""
appPid=""

cleanup() {
  [ -n "$appPid" ] && kill "$appPid" 2>/dev/null || true
  [ -n "$busPid" ] && kill "$busPid" 2>/dev/null || true
  [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

die() { echo "bench: $*" >&2; exit 2; }
note() { echo "-- $*" >&2; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ---- Build
"$here/scripts/install-deps.sh" --bench >&2
note "building in $build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSETOR_BENCH=ON -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; die "configuring failed"; }
cmake --build "$build" -j2 --target setor setor-setup twin_window bare_window mapwait setor_ticks setor_check_bench >"$work/build.log" 2>&1 ||
  { tail -n 30 "$work/build.log" >&2; die "building failed"; }
twin="$build/bench/twin_window"
bare="$build/bench/bare_window"
mapwait="$build/bench/mapwait"
ticks="$build/bench/setor_ticks"

# ---- Lesson folders: the classroom configuration, and one with switch 16 = 1
# so that "Задачи/Речник" opens before the plan is covered.
lesson="$work/lesson"
"$here/scripts/prepare-lesson.sh" "$build" "$lesson" >/dev/null
settings16="$work/switch16.settings"
sed 's/^switch 16 0/switch 16 1/' "$here/config/classroom.settings" >"$settings16"
grep -q '^switch 16 1' "$settings16" || die "switch 16 is not in config/classroom.settings as expected"
lesson16="$work/lesson16"
mkdir -p "$lesson16"
install -m 755 "$build/setor" "$lesson16/setor"
"$build/tools/setup/setor-setup" write "$settings16" "$lesson16/MASIVI2D.UFG" >/dev/null

# ---- A private X server; both programs run with the same environment.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfbPid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || die "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# A private session bus, as a desktop session has. Without one every Qt
# program starts its own through dbus-launch and waits for it: 25 to 40 ms
# of each start, the same in both programs, which hid what the lesson's own
# start costs and made the times fall in two groups 20 ms apart.
busInfo=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || die "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS="$(echo "$busInfo" | sed -n 1p)"
busPid="$(echo "$busInfo" | sed -n 2p)"
[[ "$DBUS_SESSION_BUS_ADDRESS" == unix:* && "$busPid" =~ ^[0-9]+$ ]] || die "unexpected dbus-daemon output: $busInfo"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

# ---- 1 and 2: time to the mapped window and peak memory, interleaved.
# One sample: "map_us hwm_kb". A run that fails (another process on the
# machine may end it) is taken again.
sample() {  # title-pattern mapwait-arguments...
  local out title="$1"
  shift
  for _ in 1 2 3; do
    if out=$("$mapwait" -H 800 "$@" 2>>"$work/mapwait.log"); then
      [[ "$out" =~ title=$title ]] || die "the first window was not the expected one: $out"
      echo "$out" | sed -n 's/^map_us=\([0-9]*\) hwm_kb=\([0-9]*\) .*/\1 \2/p'
      return 0
    fi
  done
  cat "$work/mapwait.log" >&2
  die "no window from $*"
}
setorRun() { sample 'Сетор - урочно' -C "$lesson" -- "$lesson/setor"; }
twinRun() { sample 'twin window' -- "$twin"; }
bareRun() { sample 'bare window' -- "$bare"; }

note "start and memory: $runs runs each, interleaved"
setorRun >/dev/null && twinRun >/dev/null && bareRun >/dev/null  # caches warm, not counted
: >"$work/setor.samples"
: >"$work/twin.samples"
: >"$work/bare.samples"
# Each program takes each place in the order equally often.
orders=("setor twin bare" "twin bare setor" "bare setor twin" "setor bare twin" "twin setor bare" "bare twin setor")
for i in $(seq "$runs"); do
  for p in ${orders[$((i % 6))]}; do "${p}Run" >>"$work/$p.samples"; done
done
mapMs() { awk '{ print $1 / 1000 }' "$work/$1.samples" | median; }
rssMiB() { awk '{ print $2 / 1024 }' "$work/$1.samples" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
setorMap=$(mapMs setor); twinMap=$(mapMs twin); bareMap=$(mapMs bare)
setorRss=$(rssMiB setor); twinRss=$(rssMiB twin); bareRss=$(rssMiB bare)
mapRatio=$(ratio "$setorMap" "$twinMap")
rssRatio=$(ratio "$setorRss" "$twinRss")
bareMapRatio=$(ratio "$setorMap" "$bareMap")
bareRssRatio=$(ratio "$setorRss" "$bareRss")

# ---- 3: CPU with a timer running, as a share of one core.
clk=$(getconf CLK_TCK)
cpuTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Exact on-CPU time of every thread, in nanoseconds, for the detail line.
cpuNs() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }

startLesson() {
  (cd "$lesson16" && exec ./setor >"$work/setor.log" 2>&1) &
  appPid=$!
  timeout 30 xdotool search --sync --onlyvisible --name '^Сетор - урочно' >/dev/null ||
    die "the lesson window did not appear: $(cat "$work/setor.log")"
  sleep 1  # drawn and idle
}
# The ticking twin: the floor any Qt window with such a timer and label has.
startTwin() {
  (exec "$twin" --ticking >"$work/twin.log" 2>&1) &
  appPid=$!
  timeout 30 xdotool search --sync --onlyvisible --name '^twin window' >/dev/null ||
    die "the ticking twin did not appear: $(cat "$work/twin.log")"
  sleep 2  # drawn and idle, as long as the lesson runs before it is measured
}
stopProgram() {
  kill "$appPid" 2>/dev/null || true
  wait "$appPid" 2>/dev/null || true
  appPid=""
}
# Prints "percent-by-stat percent-exact" over 10 s of the running program.
measureCpu() {
  local t0 n0 t1 n1
  kill -0 "$appPid" 2>/dev/null || die "the program ended before its CPU was measured"
  t0=$(cpuTicks "$appPid"); n0=$(cpuNs "$appPid")
  sleep 10
  kill -0 "$appPid" 2>/dev/null || die "the program ended while its CPU was measured"
  t1=$(cpuTicks "$appPid"); n1=$(cpuNs "$appPid")
  awk -v t="$((t1 - t0))" -v n="$((n1 - n0))" -v clk="$clk" 'BEGIN { printf "%.2f %.3f\n", t / clk / 10 * 100, n / 1e9 / 10 * 100 }'
}
# A fingerprint of the vertical ribbon's column of the screen.
ribbon() { import -window root -crop "1x$((8190 / 15))+$((11500 / 15 + 6))+0" -depth 8 txt:- 2>/dev/null | md5sum; }

note "CPU: $cpuRuns runs of 10 s with each window's timer, each followed by the ticking twin"
: >"$work/cpu.lesson"
: >"$work/cpu.problems"
: >"$work/cpu.twin"
for _ in $(seq "$cpuRuns"); do
  # The lesson window with a plan point's time running: Timer1 ticks and
  # the vertical ribbon moves every second. Without a window manager the
  # window sits at the top left at its design size, 15 twips a pixel.
  startLesson
  id=$(xdotool search --onlyvisible --name '^Сетор - урочно' | head -n 1)
  height=$(xwininfo -id "$id" | sed -n 's/.*Height: //p')
  bar=$((height - 8190 / 15))
  xdotool mousemove 150 $((bar + 1200 / 15 + 9)) click 1
  sleep 1
  before=$(ribbon)
  sleep 1.5
  [ "$(ribbon)" != "$before" ] || die "the first plan point's time did not start: the vertical ribbon stands still"
  measureCpu >>"$work/cpu.lesson"
  stopProgram
  startTwin
  measureCpu >>"$work/cpu.twin"
  stopProgram

  # The problems window, opened by its menu: problem 1's countdown runs.
  startLesson
  xdotool mousemove 256 8 click 1
  timeout 10 xdotool search --sync --onlyvisible --name '^Ведан - задачи' >/dev/null ||
    die "the problems window did not open from \"Задачи/Речник\""
  sleep 1
  measureCpu >>"$work/cpu.problems"
  stopProgram
  startTwin
  measureCpu >>"$work/cpu.twin"
  stopProgram
done
lessonCpu=$(awk '{ print $1 }' "$work/cpu.lesson" | median)
lessonCpuExact=$(awk '{ print $2 }' "$work/cpu.lesson" | median)
problemsCpu=$(awk '{ print $1 }' "$work/cpu.problems" | median)
problemsCpuExact=$(awk '{ print $2 }' "$work/cpu.problems" | median)
twinCpuExact=$(awk '{ print $2 }' "$work/cpu.twin" | median)

# ---- 4: instructions per tick and per resize in the lesson logic. Two
# counts of the measured function; their difference cancels its fixed cost.
note "instructions: callgrind on the lesson logic"
instructions() {  # mode count
  local out="$work/callgrind.$1.$2"
  valgrind --tool=callgrind --toggle-collect="setor_bench_$1" --callgrind-out-file="$out" \
    "$ticks" "$settings16" "$1" "$2" >"$work/ticks.$1.$2.log" 2>&1 ||
    { cat "$work/ticks.$1.$2.log" >&2; die "setor_ticks $1 $2 failed"; }
  sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out"
}
perStep() {  # mode
  local a b
  a=$(instructions "$1" 250)
  b=$(instructions "$1" 500)
  echo $(((b - a) / 250))
}
timer1Ir=$(perStep timer1)
timerNIr=$(perStep timern)
resizeIr=$(perStep resize)

# ---- 5: "Проверка" on problem 1's author's solution against the same
# compiler, flags and tests run from a shell script, alternating.
note "Проверка: $checkRuns checks and shell runs, alternating"
checkOut=$("$build/bench/setor_check_bench" "$checkRuns" "$here/bench/check_shell.sh" 2>"$work/check.log") ||
  { cat "$work/check.log" >&2; die "setor_check_bench failed"; }
checkRatio=$(echo "$checkOut" | sed -n 's/.* ratio=\([0-9.]*\).*/\1/p')
checkMs=$(echo "$checkOut" | sed -n 's/^check_ms=\([0-9.]*\).*/\1/p')
shellMs=$(echo "$checkOut" | sed -n 's/.* shell_ms=\([0-9.]*\).*/\1/p')
[ -n "$checkRatio" ] || die "no ratio from setor_check_bench: $checkOut"
checkRatio=$(awk -v r="$checkRatio" 'BEGIN { printf "%.2f", r }')
sandboxMs=$(echo "$checkOut" | sed -n 's/^sandbox_ms=\([0-9.-]*\).*/\1/p')
boxedMs=$(echo "$checkOut" | sed -n 's/.* boxed_ms=\([0-9.]*\).*/\1/p')
plainMs=$(echo "$checkOut" | sed -n 's/.* plain_ms=\([0-9.]*\).*/\1/p')
stdcRatio=$(echo "$checkOut" | sed -n 's/.* stdc_ratio=\([0-9.]*\).*/\1/p')
[ -n "$stdcRatio" ] || die "no <bits/stdc++.h> ratio from setor_check_bench: $checkOut"
stdcRatio=$(awk -v r="$stdcRatio" 'BEGIN { printf "%.2f", r }')
stdcCheckMs=$(echo "$checkOut" | sed -n 's/^stdc_check_ms=\([0-9.]*\).*/\1/p')
stdcShellMs=$(echo "$checkOut" | sed -n 's/.* stdc_shell_ms=\([0-9.]*\).*/\1/p')
headersS=$(echo "$checkOut" | sed -n 's/.* headers_s=\([0-9.]*\).*/\1/p')

# ---- The table
verdict() {  # measured goal (smaller is better)
  if awk -v m="$1" -v g="$2" 'BEGIN { exit !(m <= g) }'; then echo met; else echo MISSED; fi
}
row() { printf '%-44s %-36s %-14s %s\n' "$1" "$2" "$3" "$4"; }
f1() { printf '%.1f' "$1"; }
v1=$(verdict "$mapRatio" 1.05)
v2=$(verdict "$rssRatio" 1.05)
# The scheduler's run time is exact; utime+stime counts in 10 ms steps,
# which over 10 s is a step of 0.1 %.
v3=$(verdict "$lessonCpuExact" 0.25)
v4=$(verdict "$problemsCpuExact" 0.25)
v5=$(verdict "$timer1Ir" 20000)
v6=$(verdict "$timerNIr" 20000)
v7=$(verdict "$resizeIr" 200000)
v8=$(verdict "$checkRatio" 1.3)
v9=$(verdict "$stdcRatio" 0.5)
echo
row "figure" "measured" "goal" "verdict"
row "start to mapped window, setor / twin" "${mapRatio}x ($(f1 "$setorMap") / $(f1 "$twinMap") ms)" "<= 1.05x" "$v1"
row "peak RSS, setor / twin" "${rssRatio}x ($(f1 "$setorRss") / $(f1 "$twinRss") MiB)" "<= 1.05x" "$v2"
row "start to mapped window, setor / bare" "${bareMapRatio}x ($(f1 "$setorMap") / $(f1 "$bareMap") ms)" "" "reported"
row "peak RSS, setor / bare" "${bareRssRatio}x ($(f1 "$setorRss") / $(f1 "$bareRss") MiB)" "" "reported"
row "CPU, lesson window, point time running" "${lessonCpuExact} % (by stat ${lessonCpu} %)" "<= 0.25 %" "$v3"
row "CPU, problems window, countdown running" "${problemsCpuExact} % (by stat ${problemsCpu} %)" "<= 0.25 %" "$v4"
row "CPU, ticking twin (the floor), in between" "${twinCpuExact} %" "" "reported"
row "  lesson / problems window against it" "$(ratio "$lessonCpuExact" "$twinCpuExact")x / $(ratio "$problemsCpuExact" "$twinCpuExact")x" "" "reported"
row "instructions per Timer1 tick" "$timer1Ir" "<= 20000" "$v5"
row "instructions per Timer_n tick" "$timerNIr" "<= 20000" "$v6"
row "instructions per lesson window resize" "$resizeIr" "<= 200000" "$v7"
row "check of problem 1, setor / shell script" "${checkRatio}x ($(f1 "$checkMs") / $(f1 "$shellMs") ms)" "<= 1.3x" "$v8"
row "check of <bits/stdc++.h> solution / shell" "${stdcRatio}x ($(f1 "$stdcCheckMs") / $(f1 "$stdcShellMs") ms)" "<= 0.5x" "$v9"
row "building the precompiled headers, once" "$headersS s" "" "reported"
row "the sandbox's own cost per test run" "$(f1 "$sandboxMs") ms ($(f1 "$boxedMs") / $(f1 "$plainMs") ms)" "" "reported"
echo
echo "medians of $runs start runs, $cpuRuns CPU runs of 10 s and $checkRuns checks; CPU is the scheduler run time of"
echo "all threads over 10 s as a share of one core (by stat: utime+stime, in steps of 10 ms)"

# Where an instruction goal is missed, the functions that cost the most.
for m in timer1:$v5 timern:$v6 resize:$v7; do
  [ "${m#*:}" = MISSED ] || continue
  echo
  echo "callgrind, ${m%%:*} x 500, inclusive:"
  callgrind_annotate --inclusive=yes "$work/callgrind.${m%%:*}.500" 2>/dev/null | sed -n '/file:function/,$p' | sed -n '3,15p' | cut -c1-160
done
case " $v1 $v2 $v3 $v4 $v5 $v6 $v7 $v8 $v9 " in *" MISSED "*) exit 1 ;; esac
