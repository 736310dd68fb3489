#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and UBSan, and runs each briefly
# on a copy of its seed corpus. The first argument is the seconds per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
dir=build-fuzz
bash scripts/install-deps.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMRT_FUZZ=ON -DMRT_SANITIZE=ON -DMRT_BENCHMARKS=OFF
cmake --build "$dir" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target fuzz_info_page fuzz_profile fuzz_offers fuzz_loan fuzz_pasted_number

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in info_page profile offers loan pasted_number; do
  mkdir -p "$work/$target"
  cp tests/fuzz/corpus/"$target"/* "$work/$target/"
  "$dir/bin/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/" -print_final_stats=1 "$work/$target"
done
