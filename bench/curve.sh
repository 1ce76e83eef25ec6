# SPDX-License-Identifier: GPL-3.0-or-later
# The ffmpeg recipe's rate-quality curve (sourced after bench/common.sh):
# the recipe's video of a plan at CRF 21, 22, 23 (x264's default) and 24,
# made once and kept under $work/recipes, and Tarnquill's size at equal
# quality on that curve.

recipe_crfs=(21 22 23 24)

# recipe_point SET PLAN CRF: makes $work/recipes/SET-PLAN-CRF.{mp4,quality,time}
# unless they are there; prints the base name.
recipe_point() {
  local set="$1" plan="$2" crf="$3" base="$work/recipes/$1-$2-$3"
  mkdir -p "$work/recipes"
  if [ ! -f "$base.quality" ]; then
    # Made under names of this shell's own and moved into place, so runs at
    # the same time never read each other's half-written files.
    local part="$base.$$"
    mapfile -t recipe < <(BENCH_RECIPE_CRF="$crf" "$tool" recipe "$work/$set" "$plan" "$part.mp4")
    /usr/bin/time -f "%e" -o "$part.time" "${recipe[@]}"
    "$tool" quality "$work/$set" "$plan" "$part.mp4" > "$part.quality"
    mv "$part.mp4" "$base.mp4"
    mv "$part.time" "$base.time"
    mv "$part.quality" "$base.quality"
  fi
  echo "$base"
}

# recipe_curve SET PLAN: "size psnr_mean ssim_mean" of each point, a line each,
# from the highest CRF (smallest file) to the lowest.
recipe_curve() {
  local crf base
  for crf in $(printf '%s\n' "${recipe_crfs[@]}" | sort -rn); do
    base=$(recipe_point "$1" "$2" "$crf")
    echo "$(stat -c %s "$base.mp4") $(awk '{print $1, $3}' "$base.quality")"
  done
}

# equal_quality_sizes SET PLAN SIZE PSNR SSIM: Tarnquill's size over the
# recipe's at Tarnquill's mean RGB PSNR and at its mean SSIM: the recipe's
# log size interpolated linearly between the two points of its curve around
# that quality (extended from the nearest two beyond its ends). Prints
# "psnr_ratio ssim_ratio".
equal_quality_sizes() {
  recipe_curve "$1" "$2" | awk -v size="$3" -v p="$4" -v s="$5" '
    { n++; ls[n] = log($1); q[1, n] = $2; q[2, n] = $3 }
    function at(m, x,   i, k) {
      k = 1
      for (i = 1; i < n; i++) if (x >= q[m, i]) k = i
      if (q[m, k + 1] == q[m, k]) return ls[k]
      return ls[k] + (ls[k + 1] - ls[k]) * (x - q[m, k]) / (q[m, k + 1] - q[m, k])
    }
    END { printf "%.3f %.3f\n", size / exp(at(1, p)), size / exp(at(2, s)) }'
}
