#!/usr/bin/env bash
# Builds Orlimo with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DORLIMO_SANITIZE=ON >/dev/null
cmake --build "$build" -j2

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
ctest --output-on-failure -j2 --timeout 900
