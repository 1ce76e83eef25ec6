#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rendering benchmark: bench/run.sh [RUNS]   (default 3 runs of everything)
#
# For the "all" plan (13 photos x 4 s over a 60 s song, 52 s videos) of the
# photo sets (bench/fixtures.sh): hd (1920x1080 photo-like pictures), phone
# (4032x3024 and 3024x4032, a 4032x4032 frame), and the real photographs in
# their two halves: real-tune (the settings were chosen on it) and real-held
# (kept aside to judge them on photos they were not chosen on), it times,
# over RUNS rounds, side by side in each round:
#   - the ffmpeg command line a user would script (x264 defaults: CRF 23,
#     preset medium, every frame encoded),
#   - Tarnquill,
#   - the floor: the least the machine can do for the plan with Tarnquill's
#     settings (each photo decoded once and its key picture encoded once, on
#     all cores; no checks, no sound, no file).
# It prints the median wall time, peak memory, file size, picture quality
# against the original photos (RGB PSNR and luma SSIM, mean and worst photo;
# see bench/quality.hpp), how many photos are at least as good as in the
# recipe's video on both measures (to three decimals of PSNR and five of
# SSIM) and how far the worst is behind, the speed against the recipe and
# Tarnquill's time over the floor; and Tarnquill's size at equal quality:
# its file over the recipe's interpolated on the recipe's curve (CRF 21 to
# 24, bench/curve.sh) at Tarnquill's mean RGB PSNR, and at its mean SSIM.
# BENCH_PLANS names the plans (default "all 1": 13 x 4 s and seed 1's
# 7 x 2 s); BENCH_EVERY_FRAME=1 adds the renderer's every-frame reference
# path; BENCH_SETS narrows the sets.
set -euo pipefail
runs="${1:-3}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
source bench/curve.sh
bench_build

read -r -a sets <<<"${BENCH_SETS:-hd phone real-tune real-held}"
read -r -a plans <<<"${BENCH_PLANS:-all 1}"

# time_into FILE COMMAND...: runs the command, appends "seconds peak_kB" to FILE.
time_into() {
  local file="$1"
  shift
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1
  cat "$work/time" >> "$file"
}

for set in "${sets[@]}"; do
  fixture "$set"
  for plan in "${plans[@]}"; do
    key="$set-$plan"
    recipe_out="$work/$key-recipe.mp4" ours="$work/$key-tarnquill.mp4" every="$work/$key-every.mp4"
    mapfile -t recipe < <("$tool" recipe "$work/$set" "$plan" "$recipe_out")
    for name in recipe tarnquill floor every; do : > "$work/times-$key-$name"; done
    for _ in $(seq "$runs"); do
      rm -f "$recipe_out" "$ours"
      time_into "$work/times-$key-recipe" "${recipe[@]}"
      time_into "$work/times-$key-tarnquill" "$tool" render skip "$work/$set" "$plan" "$ours"
      time_into "$work/times-$key-floor" "$tool" floor "$work/$set" "$plan"
      if [ "${BENCH_EVERY_FRAME:-0}" = 1 ]; then
        time_into "$work/times-$key-every" "$tool" render every-frame "$work/$set" "$plan" "$every"
      fi
    done
    "$tool" quality "$work/$set" "$plan" "$recipe_out" > "$work/quality-$key-recipe"
    "$tool" quality "$work/$set" "$plan" "$ours" > "$work/quality-$key-tarnquill"
    [ -f "$every" ] && "$tool" quality "$work/$set" "$plan" "$every" > "$work/quality-$key-every"
    recipe_curve "$set" "$plan" > /dev/null  # its points are made once and kept
  done
done

# median_of FILE COLUMN
median_of() { awk -v c="$2" '{print $c}' "$1" | median; }

printf '\n| set | plan | renderer | median wall time (s) | peak memory (MB) | file (MB) | RGB PSNR mean / worst (dB) | luma SSIM mean / worst | photos at least as good as the recipe (worst behind: dB / SSIM) | recipe time / this | this / floor | size at equal PSNR | size at equal SSIM |\n'
printf '|---|---|---|---|---|---|---|---|---|---|---|---|---|\n'
for set in "${sets[@]}"; do
 for plan in "${plans[@]}"; do
  key="$set-$plan"
  recipe_time=$(median_of "$work/times-$key-recipe" 1)
  floor_time=$(median_of "$work/times-$key-floor" 1)
  recipe_quality=$(cat "$work/quality-$key-recipe")
  for name in recipe tarnquill every floor; do
    [ -s "$work/times-$key-$name" ] || continue
    t=$(median_of "$work/times-$key-$name" 1)
    m=$(median_of "$work/times-$key-$name" 2)
    if [ "$name" = floor ]; then
      awk -v set="$set" -v plan="$plan" -v t="$t" -v m="$m" -v r="$recipe_time" 'BEGIN{
        printf "| %s | %s | floor: decode and key pictures only | %.2f | %.0f | - | - | - | - | %.1fx | 1.00 | - | - |\n", set, plan, t, m/1024, r/t }'
      continue
    fi
    out="$work/$key-$name.mp4"
    [ "$name" = recipe ] && out="$work/$key-recipe.mp4"
    size=$(stat -c %s "$out")
    quality=$(cat "$work/quality-$key-$name")
    read -r p s < <(awk '{print $1, $3}' <<<"$quality")
    if [ "$name" = recipe ]; then
      equal="- | -"
    else
      read -r ep es < <(equal_quality_sizes "$set" "$plan" "$size" "$p" "$s")
      equal="$ep | $es"
    fi
    label=$([ "$name" = recipe ] && echo "ffmpeg recipe" || ([ "$name" = every ] && echo "every frame" || echo tarnquill))
    awk -v set="$set" -v plan="$plan" -v label="$label" -v t="$t" -v m="$m" -v size="$size" -v line="$quality" -v recipe="$recipe_quality" \
      -v r="$recipe_time" -v f="$floor_time" -v equal="$equal" -v is_recipe="$([ "$name" = recipe ] && echo 1 || echo 0)" 'BEGIN{
      n = split(line, a, " "); split(recipe, b, " ");
      good = 0; dp = 1e9; ds = 1e9;
      for (i = 5; i <= n; i++) {
        split(a[i], q, "/"); split(b[i], p, "/");
        if (q[1] + 0 >= p[1] + 0 && q[2] + 0 >= p[2] + 0) good++;
        if (q[1] - p[1] < dp) dp = q[1] - p[1];
        if (q[2] - p[2] < ds) ds = q[2] - p[2];
      }
      behind = is_recipe ? "-" : sprintf("%d of %d (%s / %s)", good, n - 4, dp < 0 ? sprintf("%.3f", -dp) : "0", ds < 0 ? sprintf("%.5f", -ds) : "0");
      printf "| %s | %s | %s | %.2f | %.0f | %.2f | %s / %s | %s / %s | %s | %.1fx | %s | %s |\n", set, plan, label, t, m/1024, size/1e6,
        a[1], a[2], a[3], a[4], behind, r/t, is_recipe ? "-" : sprintf("%.2f", t/f), equal }'
  done
 done
done
