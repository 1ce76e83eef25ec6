#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the count text parser and the photo loader for a bounded time each:
#   scripts/fuzz.sh [SECONDS]   (default 60 per target)
# New inputs go to a scratch corpus; crashes are written to fuzz/regressions/,
# where the test suite replays them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/setup.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DTARNQUILL_FUZZ=ON -DTARNQUILL_WINDOW=OFF -DTARNQUILL_TESTS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_count fuzz_image
for target in count image; do
  work="build-fuzz/corpus-$target"
  mkdir -p "$work"
  seeds=fuzz/corpus/$target
  [ "$target" = image ] && seeds=fuzz/corpus/jpeg
  echo "== fuzz_$target for ${seconds}s" >&2
  build-fuzz/fuzz/fuzz_$target "$work" "$seeds" -max_total_time="$seconds" -rss_limit_mb=4096 \
    -max_len=65536 -artifact_prefix=fuzz/regressions/$target- -print_final_stats=1 2>&1 |
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' >&2 || true
done
