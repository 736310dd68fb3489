#!/usr/bin/env bash
# Builds Mirelton Pro and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMRT_BENCHMARKS=OFF
cmake --build build --target mrtpro
exec build/bin/mrtpro
