#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Background benchmark: bench/background.sh [RUNS]   (default 3 runs)
#
# For the "all" plan (13 photos x 4 s) of the phone photos and of the real
# photographs (both halves, bench/fixtures.sh), at Full HD (1920x1080) and
# Vertical Full HD (1080x1920), the video is made with a black background
# and with the blurred photo, one after the other in each run. Printed, a
# line each: the median time of each and the median of the paired ratios
# (blurred over black), the files' sizes and their ratio, and the mean RGB
# PSNR of the photos' own regions against the original photos (bench_tool
# quality) with the difference, blurred less black.
set -euo pipefail
runs="${1:-3}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build
read -r -a sets <<<"${BENCH_SETS:-phone real-tune real-held}"

echo "| photos | size | black s | blurred s | time ratio | black MB | blurred MB | size ratio | black dB | blurred dB | difference |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
for set in "${sets[@]}"; do
  fixture "$set"
  for fit in 1920x1080 1080x1920; do
    key="$set-$fit"
    : > "$work/bg-$key-black" && : > "$work/bg-$key-blur" && : > "$work/bg-$key-ratio"
    for _ in $(seq "$runs"); do
      for background in black blur; do
        BENCH_FIT=$fit BENCH_BACKGROUND=$background /usr/bin/time -f "%e" -o "$work/time" \
          "$tool" render skip "$work/$set" all "$work/bg-$key-$background.mp4" >/dev/null 2>&1
        cat "$work/time" >> "$work/bg-$key-$background"
      done
      paste <(tail -n 1 "$work/bg-$key-blur") <(tail -n 1 "$work/bg-$key-black") |
        awk '{printf "%.4f\n", $1 / $2}' >> "$work/bg-$key-ratio"
    done
    black_s=$(median < "$work/bg-$key-black") blur_s=$(median < "$work/bg-$key-blur")
    ratio=$(median < "$work/bg-$key-ratio")
    black_b=$(stat -c %s "$work/bg-$key-black.mp4") blur_b=$(stat -c %s "$work/bg-$key-blur.mp4")
    black_q=$(BENCH_FIT=$fit "$tool" quality "$work/$set" all "$work/bg-$key-black.mp4" | cut -d' ' -f1)
    blur_q=$(BENCH_FIT=$fit "$tool" quality "$work/$set" all "$work/bg-$key-blur.mp4" | cut -d' ' -f1)
    awk -v s="$set" -v f="$fit" -v a="$black_s" -v b="$blur_s" -v r="$ratio" -v ab="$black_b" -v bb="$blur_b" \
      -v aq="$black_q" -v bq="$blur_q" 'BEGIN {
        printf "| %s | %s | %.2f | %.2f | %.3f | %.2f | %.2f | %.3f | %.2f | %.2f | %+.2f |\n",
          s, f, a, b, r, ab / 1e6, bb / 1e6, bb / ab, aq, bq, bq - aq }'
  done
done
