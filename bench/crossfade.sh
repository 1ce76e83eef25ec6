#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Crossfade against cuts: bench/crossfade.sh [RUNS]   (default 3)
#
# On the phone photos and the held-out real photographs, at Full HD and
# Vertical Full HD, tarnquill-batch makes one video and a batch of ten (seed
# 2026) with --transition cut and with --transition crossfade, the two runs
# alternating, RUNS times each: the median wall times, the median of the paired
# ratios of wall time and of processor time (user and system), the files' bytes
# and their ratio, and how far the dissolves' frames are from the
# exact weighted means of the frames around them. Then the first video's plan
# is made by the ffmpeg command line with its xfade filter (x264 defaults,
# every frame encoded), timed once, against Tarnquill's crossfade of that one
# video. Ratios are taken within this run only.
set -euo pipefail
runs="${1:-3}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build tarnquill-batch
batch=build-bench/tarnquill-batch
for set in phone real-held; do fixture "$set"; done

# Wall and processor seconds of a command.
seconds_of() { /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>"$work/last.err"; awk '{print $1, $2 + $3}' "$work/time"; }
bytes_of() { du -cb "$1"/created_video_*.mp4 | tail -1 | cut -f1; }

rm -f "$work/xfade-recipe"
printf '| photos | size | videos | cuts (s) | crossfade (s) | time ratio | processor time ratio | cuts (MB) | crossfade (MB) | size ratio | dissolve error, worst mean (levels) |\n'
printf '|---|---|---|---|---|---|---|---|---|---|---|\n'
for set in phone real-held; do
  for box in 1920x1080 1080x1920; do
    for count in 1 10; do
      cut_times=() fade_times=() ratios=() cpu_ratios=()
      for _ in $(seq "$runs"); do
        for transition in cut crossfade; do
          rm -rf "$work/xf-$transition"
          read -r t cpu < <(seconds_of "$batch" --seed 2026 --fit "$box" --transition "$transition" \
            --output "$work/xf-$transition" "$work/$set" "$work/$set" "$count")
          if [ "$transition" = cut ]; then
            cut_times+=("$t") cut_t=$t cut_cpu=$cpu
          else
            fade_times+=("$t")
            ratios+=("$(awk -v a="$t" -v b="$cut_t" 'BEGIN{print a/b}')")
            cpu_ratios+=("$(awk -v a="$cpu" -v b="$cut_cpu" 'BEGIN{print a/b}')")
          fi
          cp "$work/last.err" "$work/xf-$transition.err"
        done
      done
      cut=$(printf '%s\n' "${cut_times[@]}" | median)
      fade=$(printf '%s\n' "${fade_times[@]}" | median)
      ratio=$(printf '%s\n' "${ratios[@]}" | median)
      cpu_ratio=$(printf '%s\n' "${cpu_ratios[@]}" | median)
      cut_bytes=$(bytes_of "$work/xf-cut")
      fade_bytes=$(bytes_of "$work/xf-crossfade")
      worst=0
      while read -r line; do
        name=${line%%:*}
        n=$(sed -E 's/^[^:]*: ([0-9]+) photos x ([0-9]+) s.*/\1/' <<<"$line")
        s=$(sed -E 's/^[^:]*: ([0-9]+) photos x ([0-9]+) s.*/\2/' <<<"$line")
        w=$("$tool" dissolves "$work/xf-crossfade/$name" "$s" "$n" | sed -E 's/.*worst mean difference ([0-9.]+).*/\1/')
        worst=$(awk -v a="$worst" -v b="$w" 'BEGIN{print (b>a)?b:a}')
      done < <(grep '^created_video_' "$work/xf-crossfade.err")
      awk -v set="$set" -v box="$box" -v n="$count" -v c="$cut" -v f="$fade" -v r="$ratio" -v pr="$cpu_ratio" \
        -v cb="$cut_bytes" -v fb="$fade_bytes" -v w="$worst" \
        'BEGIN{printf "| %s | %s | %d | %.2f | %.2f | %.3f | %.3f | %.2f | %.2f | %.4f | %.3f |\n",
        set, box, n, c, f, r, pr, cb/1e6, fb/1e6, fb/cb, w}'
      if [ "$count" = 1 ]; then
        # The ffmpeg command line's crossfade of the same plan.
        line=$(grep '^created_video_' "$work/xf-crossfade.err" | head -1)
        s=$(sed -E 's/^[^:]*: ([0-9]+) photos x ([0-9]+) s.*/\2/' <<<"$line")
        mapfile -t names < <(sed -E 's/.*, photos //' <<<"$line" | tr ',' '\n' | sed 's/^ //')
        paths=()
        for name in "${names[@]}"; do paths+=("$work/$set/$name"); done
        mapfile -t command < <(BENCH_FIT="$box" BENCH_TRANSITION=crossfade "$tool" recipe-of "$work/xfade.mp4" "$s" \
          "$work/$set/music.mp3" "${paths[@]}")
        r=$(seconds_of "${command[@]}" | cut -d" " -f1)
        echo "$set $box $r $fade" >> "$work/xfade-recipe"
      fi
    done
  done
done
printf '\n| photos | size | ffmpeg with xfade (s) | Tarnquill crossfade (s) | speed-up |\n|---|---|---|---|---|\n'
awk '{printf "| %s | %s | %.1f | %.2f | %.1fx |\n", $1, $2, $3, $4, $3/$4}' "$work/xfade-recipe"
rm -f "$work/xfade-recipe"
