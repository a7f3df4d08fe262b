#!/usr/bin/env bash
# Builds the Debian package of Orlimo from a release build:
# build-package/orlimo_VERSION_ARCH.deb. Install it with
#   sudo apt install ./build-package/orlimo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup

build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORLIMO_BUILD_TESTS=OFF -DORLIMO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/orlimo_*.deb
