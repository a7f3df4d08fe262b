#!/usr/bin/env bash
# Builds Orlimo (Release) and starts it with the user's copy of the example
# document open in an editor window (the first run makes the copy in the
# program's data folder and says where; the repository's file never changes). With a notification area the program stays in the tray
# after the window closes ("Exit" in its menu ends it); without one it ends
# with its last window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup

build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORLIMO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 >/dev/null

exec "$build/src/gui/orlimo" --example "$PWD/examples/Welcome.Orlimo" "$@"
