#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a while.
# Usage: tests/fuzz/run.sh [SECONDS_PER_TARGET]   (default 60)
# SETOR_NO_INSTALL=1 skips the package check (a machine that has clang).
# Inputs that crash are kept in build-fuzz/artifacts-NAME/; the script goes on
# with the other targets and fails at the end if any target crashed.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
[ "${SETOR_NO_INSTALL:-0}" = 1 ] || SETOR_WITH_CLANG=1 "$here/scripts/install-deps.sh" --tests
build="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETOR_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target $(cd "$here/tests/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz.cpp$//; s/^/fuzz_/')
seconds="${1:-60}"
failed=()
for src in "$here"/tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$src" _fuzz.cpp)
  work="$build/corpus-$name"
  mkdir -p "$work" "$build/artifacts-$name"
  echo "== fuzz_$name for ${seconds}s"
  QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts-$name/" \
    "$work" "$here/tests/fuzz/corpus/$name" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "crashed: ${failed[*]}"
  exit 1
fi
