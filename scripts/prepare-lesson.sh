#!/usr/bin/env bash
# Lays out a lesson folder: the program and its configuration file beside it.
# Usage: prepare-lesson.sh BUILD_DIR LESSON_DIR [SETTINGS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
lesson="$2"
settings="${3:-$here/config/classroom.settings}"
mkdir -p "$lesson"
install -m 755 "$build/setor" "$lesson/setor"
"$build/tools/setup/setor-setup" write "$settings" "$lesson/MASIVI2D.UFG"
