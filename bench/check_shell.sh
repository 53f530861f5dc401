#!/usr/bin/env bash
# The yardstick of "Проверка": the same compiler, flags and tests, run from a
# shell script with the same limits, each output compared without trailing
# blanks. Prints "passed/total".
#
#   check_shell.sh DIR COMPILER FLAGS...
#
# DIR holds reshenie.cpp and the tests N.in with N.out.
set -u
dir="$1"
cc="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$dir/reshenie.cpp" "$work/"
cd "$work"
"$cc" "$@" -o reshenie reshenie.cpp || exit 1
passed=0
total=0
for input in "$dir"/*.in; do
  total=$((total + 1))
  (ulimit -c 0 -t 2 -v 262144 -f 1024; exec ./reshenie) <"$input" 2>/dev/null | head -c 65536 >out.txt
  if cmp -s <(sed 's/[[:space:]]*$//' out.txt) <(sed 's/[[:space:]]*$//' "${input%.in}.out"); then
    passed=$((passed + 1))
  fi
done
echo "$passed/$total"
