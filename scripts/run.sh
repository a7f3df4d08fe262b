#!/usr/bin/env bash
# Builds Orlimo (Release) and shows the example document.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup

build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORLIMO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 >/dev/null

exec "$build/src/orlimo-cli" list examples/Welcome.Orlimo "$@"
