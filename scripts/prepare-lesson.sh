#!/usr/bin/env bash
# Lays out a lesson folder: the program and its configuration file beside it.
# The configuration is written from the settings only when the folder has
# none, so a teacher's own configuration there stays.
# Usage: prepare-lesson.sh BUILD_DIR LESSON_DIR [SETTINGS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
lesson="$2"
settings="${3:-$here/config/classroom.settings}"
mkdir -p "$lesson"
install -m 755 "$build/setor" "$lesson/setor"
config="$lesson/MASIVI2D.UFG"
if [ ! -e "$config" ]; then
  "$build/tools/setup/setor-setup" write "$settings" "$config"
  echo "Wrote the default configuration $config"
fi
