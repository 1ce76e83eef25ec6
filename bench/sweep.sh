#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Key picture settings sweep: bench/sweep.sh
#
# Renders the hd and phone plans of bench/run.sh once with each variant of
# the key picture settings (the levers: CRF against a fixed quantiser, psy,
# chroma quantiser, a slower preset or subme, trellis, AQ, deblocking,
# refinement pictures, slices) and prints time, file size and quality
# against the original photos, with how many photos are at least as good as
# in the ffmpeg recipe's video (made by bench/run.sh, or here once). One run
# each: the times show the cost of a lever, the ratios come from bench/run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_build

# label|environment: BENCH_* settings on top of the renderer's own
variants=(
  "before: CRF 7, tune stillimage psy, 1 slice|BENCH_CRF=7 BENCH_SLICES=1 BENCH_PARAMS=psy=1:chroma-qp-offset=0"
  "CRF 12, psy|BENCH_CRF=12 BENCH_PARAMS=psy=1:chroma-qp-offset=0"
  "CRF 18, psy|BENCH_CRF=18 BENCH_PARAMS=psy=1:chroma-qp-offset=0"
  "CRF 16, no psy|BENCH_CRF=16 BENCH_PARAMS=chroma-qp-offset=0"
  "QP 16, no psy|BENCH_QP=16 BENCH_PARAMS=chroma-qp-offset=0"
  "CRF 17.5, no psy|BENCH_CRF=17.5 BENCH_PARAMS=chroma-qp-offset=0"
  "chosen: CRF 17.5 to 18 by frame size, no psy, chroma -3, 2 slices|"
  "chosen, CRF 17.5 at every size|BENCH_CRF=17.5"
  "chosen, CRF 18 at every size|BENCH_CRF=18"
  "chosen, 1 slice|BENCH_SLICES=1"
  "chosen, chroma -2|BENCH_PARAMS=chroma-qp-offset=-2"
  "chosen, AQ strength 1.0|BENCH_PARAMS=aq-strength=1.0"
  "chosen, AQ off|BENCH_PARAMS=aq-mode=0"
  "chosen, deblocking 0:0|BENCH_PARAMS=deblock=0,0"
  "chosen, subme 8|BENCH_PARAMS=subme=8"
  "chosen, CRF 17.75 and subme 8|BENCH_CRF=17.75 BENCH_PARAMS=subme=8:aq-strength=1.0"
  "chosen, trellis 2|BENCH_PARAMS=trellis=2"
  "chosen, preset slow|BENCH_PRESET=slow"
  "chosen, 2 refinement pictures|BENCH_REFINE=2"
)

printf '| settings | plan | time (s) | file (MB) | RGB PSNR mean / worst (dB) | luma SSIM mean / worst | photos at least as good as the recipe |\n'
printf '|---|---|---|---|---|---|---|\n'
for set in hd phone; do
  [ -f "$work/$set/music.mp3" ] || "$tool" make-set "$set" "$work/$set"
  if [ ! -f "$work/$set-recipe.mp4" ]; then
    photos=()
    for k in $(seq 0 12); do photos+=("$work/$set/photo_$k.jpg"); done
    mapfile -t recipe < <("$tool" recipe "$work/$set-recipe.mp4" 4 "$work/$set/music.mp3" "${photos[@]}")
    "${recipe[@]}"
  fi
  recipe_quality=$("$tool" quality "$work/$set" "$work/$set-recipe.mp4")
  recipe_size=$(stat -c %s "$work/$set-recipe.mp4")
  printf '| ffmpeg recipe, x264 defaults | %s | - | %.2f | %s / %s | %s / %s | - |\n' "$set" \
    "$(awk -v s="$recipe_size" 'BEGIN{print s/1e6}')" $(cut -d' ' -f1-4 <<<"$recipe_quality")
  for variant in "${variants[@]}"; do
    label=${variant%%|*} settings=${variant#*|}
    out="$work/$set-sweep.mp4"
    start=$(date +%s.%N)
    env $settings "$tool" render skip "$work/$set" "$out" 2>/dev/null
    end=$(date +%s.%N)
    quality=$("$tool" quality "$work/$set" "$out")
    awk -v label="$label" -v set="$set" -v t="$(awk -v a="$start" -v b="$end" 'BEGIN{print b-a}')" \
      -v size="$(stat -c %s "$out")" -v q="$quality" -v r="$recipe_quality" 'BEGIN{
        n = split(q, a, " "); split(r, b, " "); better = 0;
        for (i = 5; i <= n; i++) { split(a[i], x, "/"); split(b[i], y, "/"); if (x[1] >= y[1] && x[2] >= y[2]) better++ }
        printf "| %s | %s | %.1f | %.2f | %s / %s | %s / %s | %d of %d |\n", label, set, t, size / 1e6, a[1], a[2], a[3], a[4], better, n - 4 }'
  done
done
