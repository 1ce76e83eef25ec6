#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch benchmark: bench/batch.sh [RUNS]   (default 3 runs of each count)
#
# tarnquill-batch makes 1, 2, 5, 10 and 20 videos from 13 phone photos
# (4032x3024 and 3024x4032) and one song, seed 2026, and the median wall time
# and peak memory of RUNS runs are printed for each count, with the time per
# video and the ratio to one video. The ten plans of the 10-video batch are
# then made by the ffmpeg command line a user would script (x264 defaults,
# every frame encoded): two of them are timed and the time is scaled by frame
# count to all ten. Ratios are taken within this run only.
set -euo pipefail
runs="${1:-3}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build tarnquill-batch
batch=build-bench/tarnquill-batch
photos="$work/phone"
fixture phone

results="$work/batch-results"
: > "$results"
for count in 1 2 5 10 20; do
  times=() peaks=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/batch-out"
    /usr/bin/time -f "%e %M" -o "$work/time" "$batch" --seed 2026 --output "$work/batch-out" "$photos" "$photos" \
      "$count" 2>"$work/batch-$count.err" >/dev/null
    read -r t m < "$work/time"
    times+=("$t") peaks+=("$m")
  done
  echo "$count $(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${peaks[@]}" | median)" >> "$results"
done

# The ten plans, from the lines the batch printed: seconds per photo and photos.
plans="$work/batch-10.err"
total_frames=0
while read -r line; do
  n=$(sed -E 's/^[^:]*: ([0-9]+) photos x ([0-9]+) s.*/\1/' <<<"$line")
  t=$(sed -E 's/^[^:]*: ([0-9]+) photos x ([0-9]+) s.*/\2/' <<<"$line")
  total_frames=$((total_frames + 24 * n * t))
done < <(grep '^created_video_' "$plans")
recipe_seconds=0 recipe_frames=0
while read -r line; do
  t=$(sed -E 's/^[^:]*: ([0-9]+) photos x ([0-9]+) s.*/\2/' <<<"$line")
  mapfile -t names < <(sed -E 's/.*, photos //' <<<"$line" | tr ',' '\n' | sed 's/^ //')
  paths=()
  for name in "${names[@]}"; do paths+=("$photos/$name"); done
  mapfile -t command < <("$tool" recipe-of "$work/recipe.mp4" "$t" "$photos/music.mp3" "${paths[@]}")
  /usr/bin/time -f "%e" -o "$work/time" "${command[@]}"
  recipe_seconds=$(awk -v a="$recipe_seconds" -v b="$(cat "$work/time")" 'BEGIN{print a+b}')
  recipe_frames=$((recipe_frames + 24 * ${#names[@]} * t))
done < <(grep '^created_video_' "$plans" | head -2)
recipe_ten=$(awk -v s="$recipe_seconds" -v f="$recipe_frames" -v all="$total_frames" 'BEGIN{print s*all/f}')

one=$(awk '$1==1{print $2}' "$results")
ten=$(awk '$1==10{print $2}' "$results")
printf '\n| videos | median wall time (s) | per video (s) | time / 1 video | peak memory (MB) |\n'
printf '|---|---|---|---|---|\n'
while read -r count t m; do
  awk -v c="$count" -v t="$t" -v m="$m" -v one="$one" \
    'BEGIN{printf "| %d | %.1f | %.2f | %.2fx | %.0f |\n", c, t, t/c, t/one, m/1024}'
done < "$results"
printf '\nCurve (time, one # per 2 s):\n'
while read -r count t m; do
  printf '%3d videos %6.1f s  %s\n' "$count" "$t" "$(awk -v t="$t" 'BEGIN{for(i=0;i<t/2;i++) printf "#"}')"
done < "$results"
printf '\n| 10 plans (%d frames) | wall time (s) |\n|---|---|\n' "$total_frames"
printf '| tarnquill-batch | %.1f |\n' "$ten"
printf '| ffmpeg recipe, x264 defaults (2 plans timed: %.1f s for %d frames, scaled) | %.0f |\n' \
  "$recipe_seconds" "$recipe_frames" "$recipe_ten"
twenty=$(awk '$1==20{print $2}' "$results")
awk -v r="$recipe_ten" -v t="$ten" -v one="$one" -v tw="$twenty" \
  'BEGIN{printf "\n10 videos / 1 video: %.2fx; 20 videos / 1 video: %.2fx; recipe / tarnquill-batch (10 videos): %.0fx\n", t/one, tw/one, r/t}'

# Where a further video's time goes, once its photos and music are kept: the
# 13-photo plan made once, then again RUNS x 3 times in the same process.
"$tool" breakdown "$photos" "$work/breakdown-out" $((runs * 3)) > "$work/breakdown.txt"
printf '\n| part of a further video | median (s) | share |\n|---|---|---|\n'
read -r -a parts < <(head -1 "$work/breakdown.txt")
total=$(awk '$1 == "further" {print $2}' "$work/breakdown.txt" | median)
for column in $(seq 3 "${#parts[@]}"); do
  m=$(awk -v c="$column" '$1 == "further" {print $c}' "$work/breakdown.txt" | median)
  awk -v name="${parts[column - 1]}" -v m="$m" -v t="$total" 'BEGIN{printf "| %s | %.3f | %.0f%% |\n", name, m, 100 * m / t}'
done
printf '| total | %.3f | 100%% |\n' "$total"
