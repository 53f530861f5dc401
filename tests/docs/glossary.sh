#!/usr/bin/env bash
# Every name the lesson logic keeps from its classic design is explained in
# docs/glossary.md: each identifier of src/ written in the lesson's style
# (words joined by underscores, a capital among them, or a menu name) must
# appear there, so that one search of the glossary finds it.
# Usage: glossary.sh SOURCE_DIR
set -euo pipefail
source_dir="$(realpath "$1")"
glossary="$source_dir/docs/glossary.md"

names=$(grep -rhoE '\b[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*\b' "$source_dir/src" --include='*.h' --include='*.cpp' |
  sed -E 's/_[0-9]*$//' |                           # List_Ur_0, Label_U_: widget names of List_Ur, Label_U
  grep -E '[A-Z]|^(mnu|zap)_' |
  grep -vE '^(m_|WA_|AA_|Key_|Format_|CE_|PE_|SH_|PM_|SE_|CC_|SC_|State_|Other_|Separator_)|^[A-Z0-9_]+$' | # our members, Qt's enums, macros
  sort -u)
[ -n "$names" ] || { echo "FAIL: no names found in $source_dir/src" >&2; exit 1; }

missing=()
for name in $names; do
  grep -qE "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)" "$glossary" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: docs/glossary.md does not explain: ${missing[*]}" >&2
  exit 1
fi
echo "$(echo "$names" | wc -l) names, all explained"
