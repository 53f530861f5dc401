#!/usr/bin/env bash
# Builds the program and starts the lesson from a prepared lesson folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"

build="$here/build-release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2

# The lesson folder holds the program and what it reads beside it.
lesson="${SETOR_LESSON_DIR:-$here/lesson}"
"$here/scripts/prepare-lesson.sh" "$build" "$lesson"
echo "The lesson folder is $lesson: the configuration file MASIVI2D.UFG, the answers log and the saved solutions are there."
cd "$lesson"
exec ./setor
