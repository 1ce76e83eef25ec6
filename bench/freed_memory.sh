#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What keeping libx264's freed memory in the process would give:
# bench/freed_memory.sh [RUNS]   (default 5 runs of each)
#
# libx264 is opened for every key picture, and the kernel clears fresh pages
# for its buffers each time. A reused encoder can't give the same bytes
# (`bench_tool reused-encoder` shows it: libx264's rate control remembers
# the pictures before); keeping its freed buffers for the next encoder can.
# This times, side by side in each run, the phone photos' "all" plan
# (13 x 4 s, 4032x4032) and a batch of ten of them, as shipped and with
# bench/keep_x264_memory.c loaded (LD_PRELOAD), and checks that the videos
# are byte for byte the same. Printed: median wall and system seconds of
# each, and the median of the paired wall ratios (kept over shipped).
set -euo pipefail
runs="${1:-5}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build tarnquill-batch
fixture phone
cc -O2 -shared -fPIC -o "$work/keep_x264_memory.so" bench/keep_x264_memory.c -lpthread
keep="LD_PRELOAD=$PWD/$work/keep_x264_memory.so"

# one NAME ENV... -- COMMAND...: appends "wall system" to $work/fm-NAME.
one() {
  local name="$1"
  shift
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  env "${environment[@]}" /usr/bin/time -f "%e %S" -o "$work/time" "$@" >/dev/null 2>&1
  cat "$work/time" >> "$work/fm-$name"
}

for what in plan batch; do
  : > "$work/fm-$what-shipped" && : > "$work/fm-$what-kept"
  for _ in $(seq "$runs"); do
    for how in shipped kept; do
      environment=(TARNQUILL_UNUSED=1)
      [ "$how" = kept ] && environment=("$keep")
      if [ "$what" = plan ]; then
        one "$what-$how" "${environment[@]}" -- "$tool" render skip "$work/phone" all "$work/fm-$how.mp4"
      else
        rm -rf "$work/fm-$how"
        one "$what-$how" "${environment[@]}" -- build-bench/tarnquill-batch --seed 2026 --output "$work/fm-$how" \
          "$work/phone" "$work/phone" 10
      fi
    done
  done
  if [ "$what" = plan ]; then
    cmp -s "$work/fm-shipped.mp4" "$work/fm-kept.mp4" && same=yes || same=NO
  else
    same=yes
    for i in $(seq 0 9); do
      cmp -s "$work/fm-shipped/created_video_$i.mp4" "$work/fm-kept/created_video_$i.mp4" || same=NO
    done
  fi
  ratio=$(paste <(cut -d' ' -f1 "$work/fm-$what-kept") <(cut -d' ' -f1 "$work/fm-$what-shipped") |
    awk '{print $1 / $2}' | median)
  printf '%-5s shipped %6.2f s (system %5.2f s)  kept %6.2f s (system %5.2f s)  wall ratio %.3f  same bytes: %s\n' \
    "$what" "$(cut -d' ' -f1 "$work/fm-$what-shipped" | median)" "$(cut -d' ' -f2 "$work/fm-$what-shipped" | median)" \
    "$(cut -d' ' -f1 "$work/fm-$what-kept" | median)" "$(cut -d' ' -f2 "$work/fm-$what-kept" | median)" "$ratio" "$same"
done
