#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rendering benchmark: bench/run.sh [RUNS]   (default 3 runs of everything)
#
# For the "all" plan (13 photos x 4 s over a 60 s song, 52 s videos) of three
# photo sets (bench/fixtures.sh): hd (1920x1080 photo-like pictures), phone
# (4032x3024 and 3024x4032, a 4032x4032 frame) and real (photographs at
# 2560x1600, turned and cut ones among them, a 2560x2560 frame), it times,
# over RUNS runs each and side by side, the renderer and the ffmpeg command
# line a user would script (x264 defaults: CRF 23, preset medium, every frame
# encoded). It prints the median wall time, peak memory, file size, picture
# quality against the original photos (RGB PSNR and luma SSIM, mean and worst
# photo; see bench/quality.hpp), how many photos are at least as good as in
# the ffmpeg recipe's video on both measures (to three decimals of PSNR and
# five of SSIM), and the speed ratio.
# BENCH_EVERY_FRAME=1 adds the renderer's every-frame reference path.
set -euo pipefail
runs="${1:-3}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build

# measure NAME OUTPUT COMMAND...: appends "NAME seconds peak_MB size_MB quality..." to $results
measure() {
  local name="$1" out="$2" times=() peaks=()
  shift 2
  for _ in $(seq "$runs"); do
    rm -f "$out"
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" 2>/dev/null
    read -r t m < "$work/time"
    times+=("$t") peaks+=("$m")
  done
  local t m size
  t=$(printf '%s\n' "${times[@]}" | median)
  m=$(printf '%s\n' "${peaks[@]}" | median)
  size=$(stat -c %s "$out")
  echo "$name $t $(awk -v m="$m" 'BEGIN{printf "%.0f", m/1024}') $(awk -v s="$size" 'BEGIN{printf "%.2f", s/1e6}') $("$tool" quality "$work/$set" all "$out")" >> "$results"
}

sets=(hd phone real-tune real-held)
for set in "${sets[@]}"; do
  fixture "$set"
  results="$work/results-$set"
  : > "$results"
  mapfile -t recipe < <("$tool" recipe "$work/$set" all "$work/$set-recipe.mp4")
  measure ffmpeg-recipe "$work/$set-recipe.mp4" "${recipe[@]}"
  measure tarnquill "$work/$set-tarnquill.mp4" "$tool" render skip "$work/$set" all "$work/$set-tarnquill.mp4"
  if [ "${BENCH_EVERY_FRAME:-0}" = 1 ]; then
    measure every-frame "$work/$set-every.mp4" "$tool" render every-frame "$work/$set" all "$work/$set-every.mp4"
  fi
done

printf '\n| plan | renderer | median wall time (s) | peak memory (MB) | file (MB) | RGB PSNR mean / worst (dB) | luma SSIM mean / worst | photos at least as good as the recipe | recipe time / this |\n'
printf '|---|---|---|---|---|---|---|---|---|\n'
for set in "${sets[@]}"; do
  recipe_line=$(awk '$1=="ffmpeg-recipe"' "$work/results-$set")
  while read -r line; do
    awk -v set="$set" -v line="$line" -v recipe="$recipe_line" 'BEGIN{
      n = split(line, a, " "); split(recipe, r, " ");
      better = 0;
      for (i = 9; i <= n; i++) { split(a[i], q, "/"); split(r[i], p, "/"); if (q[1] + 0 >= p[1] + 0 && q[2] + 0 >= p[2] + 0) better++ }
      printf "| %s | %s | %.2f | %s | %s | %s / %s | %s / %s | %d of %d | %.1fx |\n",
        set, a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], better, n - 8, r[2] / a[2] }'
  done < "$work/results-$set"
done
