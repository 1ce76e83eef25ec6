#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Key picture settings sweep: bench/sweep.sh [VARIANT-LABEL-PATTERN]
#   (SWEEP_SETS and SWEEP_PLANS narrow it, e.g. SWEEP_SETS="hd real-tune")
#
# Renders the plans of each photo set (bench/fixtures.sh) once with each
# variant of the key picture settings and judges each photo against the
# original photos (RGB PSNR and luma SSIM, bench/quality.hpp) beside the
# recipe's video of the same plan (the ffmpeg command line a user would
# script: x264 defaults, every frame encoded). The plans: "all" (the set's
# first 13 photos, 4 s each) and those a batch draws with seeds 1, 6 and 8
# (7 photos x 2 s, 12 x 3 s, 10 x 4 s). For each variant, set and plan it
# prints:
#   - the renderer's processor time (one run, with whatever else the machine
#     does: it shows what a lever costs; bench/run.sh gives the ratios);
#   - the file over the recipe's;
#   - the margins over the recipe's video: mean RGB PSNR, worst photo's PSNR
#     (dB) and mean SSIM, and how many photos are behind on either measure;
#   - size at equal quality: the file over the recipe's at the same mean
#     PSNR, and at the same mean SSIM, on the recipe's curve (CRF 21 to 24,
#     bench/curve.sh).
# Settings are chosen on hd, phone and real-tune; real-held is kept aside
# (run it with SWEEP_SETS=real-held to report, not to choose). A pattern
# limits the run to the variants whose label matches it (grep -E).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
source bench/curve.sh
bench_build
pattern="${1:-.}"
read -r -a sets <<<"${SWEEP_SETS:-hd phone real-tune}"
read -r -a plans <<<"${SWEEP_PLANS:-all 1 6 8}"

# label|environment: BENCH_* settings on top of the renderer's own
variants=(
  "chosen|"
  "CRF 16.5 at every size|BENCH_CRF=16.5"
  "CRF 17 at every size|BENCH_CRF=17"
  "CRF 17.5 at every size|BENCH_CRF=17.5"
  "CRF 18 at every size|BENCH_CRF=18"
  "CRF 18.5 at every size|BENCH_CRF=18.5"
  "settings before: subme 8, AQ 1.0, chroma -3, CRF 17.5 to 17.75|BENCH_PARAMS=subme=8:aq-strength=1.0:chroma-qp-offset=-3 BENCH_CRF=17.5"
  "subme 8|BENCH_PARAMS=subme=8"
  "trellis 0|BENCH_PARAMS=trellis=0"
  "trellis 0, dead zone 6|BENCH_PARAMS=trellis=0:deadzone-intra=6"
  "AQ strength 1.0|BENCH_PARAMS=aq-strength=1.0"
  "AQ strength 0.8|BENCH_PARAMS=aq-strength=0.8"
  "AQ strength 0.4|BENCH_PARAMS=aq-strength=0.4"
  "AQ off|BENCH_PARAMS=aq-mode=0"
  "AQ mode 2|BENCH_PARAMS=aq-mode=2"
  "chroma -1|BENCH_PARAMS=chroma-qp-offset=-1"
  "chroma -3|BENCH_PARAMS=chroma-qp-offset=-3"
  "dead zone 6|BENCH_PARAMS=deadzone-intra=6"
  "deblocking -1:-1|BENCH_PARAMS=deblock=-1,-1"
  "1 slice|BENCH_SLICES=1"
)

# The recipe's video of each plan at its default CRF, and its curve: made once.
for set in "${sets[@]}"; do
  fixture "$set"
  for plan in "${plans[@]}"; do recipe_curve "$set" "$plan" > /dev/null; done
done

raw="$work/sweep-raw.txt"
printf '| settings | set | plan | processor time (s) | file / recipe | margin: mean PSNR / worst PSNR (dB) / mean SSIM | photos behind (at most, dB / SSIM) | size at equal PSNR / SSIM |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for variant in "${variants[@]}"; do
  label=${variant%%|*} settings=${variant#*|}
  grep -qE "$pattern" <<<"$label" || continue
  for set in "${sets[@]}"; do
    for plan in "${plans[@]}"; do
      out="$work/sweep.mp4" base="$work/recipes/$set-$plan-23"
      /usr/bin/time -f "%U %S" -o "$work/time" env $settings "$tool" render skip "$work/$set" "$plan" "$out" 2>/dev/null
      cpu=$(awk '{print $1 + $2}' "$work/time")
      quality=$("$tool" quality "$work/$set" "$plan" "$out")
      size=$(stat -c %s "$out")
      read -r p s < <(awk '{print $1, $3}' <<<"$quality")
      read -r ep es < <(equal_quality_sizes "$set" "$plan" "$size" "$p" "$s")
      row=$(awk -v q="$quality" -v r="$(cat "$base.quality")" -v size="$size" -v rsize="$(stat -c %s "$base.mp4")" '
        BEGIN {
          n = split(q, a, " "); split(r, b, " "); behind = 0; dp = 0; ds = 0;
          for (i = 5; i <= n; i++) {
            split(a[i], x, "/"); split(b[i], y, "/");
            if (x[1] + 0 < y[1] + 0 || x[2] + 0 < y[2] + 0) behind++;
            if (y[1] - x[1] > dp) dp = y[1] - x[1];
            if (y[2] - x[2] > ds) ds = y[2] - x[2];
          }
          printf "%.3f | %+.2f / %+.2f / %+.4f | %d of %d (%.3f / %.5f)", size / rsize, a[1] - b[1], a[2] - b[2],
            a[3] - b[3], behind, n - 4, dp, ds }')
      echo "$label|$set|$plan|$cpu|$size|$quality" >> "$raw"
      printf '| %s | %s | %s | %.1f | %s | %s / %s |\n' "$label" "$set" "$plan" "$cpu" "$row" "$ep" "$es"
    done
  done
done
