#!/usr/bin/env bash
# Builds everything from scratch and runs every test headless.
# With --sanitize, the build and the tests run under AddressSanitizer and UBSan. A warning in
# the project's own code fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-check
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=Debug -DMRT_SANITIZE=ON -DMRT_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

bash scripts/install-deps.sh
rm -rf "$dir"
cmake -S . -B "$dir" -G Ninja "${options[@]}"
cmake --build "$dir" -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
