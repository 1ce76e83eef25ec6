#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Key picture settings sweep: bench/sweep.sh [VARIANT-LABEL-PATTERN]
#   (SWEEP_SETS and SWEEP_PLANS narrow it, e.g. SWEEP_SETS="hd real")
#
# Renders the plans of each photo set (hd, phone, real; see bench/fixtures.sh)
# once with each variant of the key picture settings, and judges each photo
# against the original photos (RGB PSNR and luma SSIM, bench/quality.hpp)
# beside the video the ffmpeg recipe makes of the same plan (x264 defaults,
# every frame encoded; made once and kept). The plans: "all" (the set's
# first 13 photos, 4 s each) and the plans a batch draws with seeds 1, 6
# and 8 (7 photos x 2 s, 12 x 3 s, 10 x 4 s). For each variant and set it
# prints the renderer's time over the plans, its largest file as a share of
# the recipe's, how many photos are at
# least as good as in the recipe's video on both measures (to three
# decimals of PSNR and five of SSIM), and the smallest margin on each
# measure. Times are of one run each, with whatever else the machine does:
# they show a lever's cost, bench/run.sh gives the ratios. A pattern limits
# the run to the variants whose label matches it (grep -E).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build
pattern="${1:-.}"
read -r -a sets <<<"${SWEEP_SETS:-hd phone real-tune}"
read -r -a plans <<<"${SWEEP_PLANS:-all 1 6 8}"

# label|environment: BENCH_* settings on top of the renderer's own
variants=(
  "chosen|"
  "CRF 17 at every size|BENCH_CRF=17"
  "CRF 17.5 at every size|BENCH_CRF=17.5"
  "CRF 18 at every size|BENCH_CRF=18"
  "CRF 18.5 at every size|BENCH_CRF=18.5"
  "CRF 19 at every size|BENCH_CRF=19"
  "before: CRF 7, tune stillimage psy, 1 slice|BENCH_CRF=7 BENCH_SLICES=1 BENCH_PARAMS=psy=1:chroma-qp-offset=0:subme=7:aq-strength=1.2"
  "settings before this one: subme 7, AQ 1.2|BENCH_PARAMS=subme=7:aq-strength=1.2"
  "psy on, chroma 0|BENCH_PARAMS=psy=1:chroma-qp-offset=0"
  "chroma 0|BENCH_PARAMS=chroma-qp-offset=0"
  "chroma -2|BENCH_PARAMS=chroma-qp-offset=-2"
  "chroma -4|BENCH_PARAMS=chroma-qp-offset=-4"
  "1 slice|BENCH_SLICES=1"
  "subme 7|BENCH_PARAMS=subme=7"
  "subme 9|BENCH_PARAMS=subme=9"
  "AQ strength 1.2|BENCH_PARAMS=aq-strength=1.2"
  "AQ strength 0.8|BENCH_PARAMS=aq-strength=0.8"
  "AQ off|BENCH_PARAMS=aq-mode=0"
  "AQ mode 2|BENCH_PARAMS=aq-mode=2"
  "AQ mode 3|BENCH_PARAMS=aq-mode=3"
  "deblocking 0:0|BENCH_PARAMS=deblock=0,0"
  "deblocking -1:-1|BENCH_PARAMS=deblock=-1,-1"
  "trellis 0|BENCH_PARAMS=trellis=0"
  "trellis 2|BENCH_PARAMS=trellis=2"
  "deadzone 6,6 with trellis 0|BENCH_PARAMS=trellis=0:deadzone-intra=6:deadzone-inter=6"
  "deadzone 11,21 with trellis 0 (x264's own)|BENCH_PARAMS=trellis=0:deadzone-intra=11:deadzone-inter=21"
  "partitions i4x4 only|BENCH_PARAMS=partitions=i4x4"
  "partitions none|BENCH_PARAMS=partitions=none"
  "no 8x8dct|BENCH_PARAMS=8x8dct=0"
  "no fast_pskip|BENCH_PARAMS=fast-pskip=0"
  "no mixed_refs|BENCH_PARAMS=mixed-refs=0"
  "preset slow|BENCH_PRESET=slow"
  "2 refinement pictures|BENCH_REFINE=2"
  "2 refinement pictures, key picture 0.6x, refinements 2x (zones)|BENCH_REFINE=2 BENCH_PARAMS=zones=0,0,b=0.6/1,2,b=2"
)

# judge LINE RECIPE_LINE: "as_good total worst_psnr_margin worst_ssim_margin" of
# two quality lines (mean, worst, then photo/photo figures).
judge() {
  awk -v q="$1" -v r="$2" 'BEGIN{
    n = split(q, a, " "); split(r, b, " "); good = 0; dp = 1e9; ds = 1e9;
    for (i = 5; i <= n; i++) {
      split(a[i], x, "/"); split(b[i], y, "/");
      if (x[1] + 0 >= y[1] + 0 && x[2] + 0 >= y[2] + 0) good++;
      if (x[1] - y[1] < dp) dp = x[1] - y[1];
      if (x[2] - y[2] < ds) ds = x[2] - y[2];
    }
    printf "%d %d %.3f %.5f\n", good, n - 4, dp, ds }'
}

# The recipe's video of each plan, its size and quality: made once.
for set in "${sets[@]}"; do
  fixture "$set"
  for plan in "${plans[@]}"; do
    base="$work/recipe-$set-$plan"
    if [ ! -f "$base.quality" ]; then
      mapfile -t recipe < <("$tool" recipe "$work/$set" "$plan" "$base.mp4")
      /usr/bin/time -f "%e" -o "$base.time" "${recipe[@]}"
      "$tool" quality "$work/$set" "$plan" "$base.mp4" > "$base.quality"
    fi
  done
done

raw="$work/sweep-raw.txt"
printf '| settings | set | time over %d plans (s) | largest file / recipe | photos at least as good as the recipe | worst PSNR margin (dB) | worst SSIM margin |\n' "${#plans[@]}"
printf '|---|---|---|---|---|---|---|\n'
for variant in "${variants[@]}"; do
  label=${variant%%|*} settings=${variant#*|}
  grep -qE "$pattern" <<<"$label" || continue
  for set in "${sets[@]}"; do
    seconds=0 worst_size=0 good=0 total=0 dp=1e9 ds=1e9
    for plan in "${plans[@]}"; do
      out="$work/sweep.mp4" base="$work/recipe-$set-$plan"
      start=$(date +%s.%N)
      env $settings "$tool" render skip "$work/$set" "$plan" "$out" 2>/dev/null
      end=$(date +%s.%N)
      quality=$("$tool" quality "$work/$set" "$plan" "$out")
      read -r g t p s < <(judge "$quality" "$(cat "$base.quality")")
      size=$(awk -v a="$(stat -c %s "$out")" -v b="$(stat -c %s "$base.mp4")" 'BEGIN{print a/b}')
      echo "$label|$set|$plan|$(awk -v a="$start" -v b="$end" 'BEGIN{print b-a}')|$size|$g/$t|$p|$s|$quality" >> "$raw"
      seconds=$(awk -v a="$seconds" -v b="$start" -v c="$end" 'BEGIN{print a+c-b}')
      worst_size=$(awk -v a="$worst_size" -v b="$size" 'BEGIN{print (b>a?b:a)}')
      good=$((good + g)) total=$((total + t))
      dp=$(awk -v a="$dp" -v b="$p" 'BEGIN{print (b<a?b:a)}')
      ds=$(awk -v a="$ds" -v b="$s" 'BEGIN{print (b<a?b:a)}')
    done
    printf '| %s | %s | %.1f | %.4f | %d of %d | %+.3f | %+.5f |\n' "$label" "$set" "$seconds" "$worst_size" "$good" "$total" "$dp" "$ds"
  done
done
