#!/usr/bin/env bash
# Runs the hostile programs' table as an ordinary user, as a pupil runs the
# lesson: the process limit and others do not hold for root. Under root the
# test program and the sandbox helper are copied where that user can reach
# them and run as nobody (65534).
#   run.sh TEST_PROGRAM SANDBOX_HELPER [GTEST_ARGS...]
set -euo pipefail
program="$1"
helper="$2"
shift 2
if [ "$(id -u)" -ne 0 ]; then
  SETOR_TEST_SANDBOX_HELPER="$helper" exec "$program" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
install -m 755 "$program" "$work/tests"
install -m 755 "$helper" "$work/setor-sandbox"
mkdir "$work/home"
chown 65534:65534 "$work/home"
# A sanitizer's settings go along, its suppressions copied where that user can read them.
sanitizers=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  value="${!name:-}"
  [ -n "$value" ] || continue
  if [[ "$value" =~ suppressions=([^:]*) ]]; then
    install -m 644 "${BASH_REMATCH[1]}" "$work/$name.supp"
    value="${value/${BASH_REMATCH[1]}/$work/$name.supp}"
  fi
  sanitizers+=("$name=$value")
done
cd "$work/home"
setpriv --reuid=65534 --regid=65534 --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/home" SETOR_TEST_SANDBOX_HELPER="$work/setor-sandbox" \
  "${sanitizers[@]}" "$work/tests" "$@"
