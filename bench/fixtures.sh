#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photo sets for the benchmarks, made under build-bench/work (nothing of them
# is committed): bench/fixtures.sh SET...   (or sourced: `fixture SET`)
#
#   hd      13 photo-like pictures of 1920x1080, and music
#   phone   13 photo-like pictures, 4032x3024 and 3024x4032, and music
#   small   13 photo-like pictures, 640x480 and 480x640, and music
#   real    photographs from Debian's plasma-workspace-wallpapers package
#           (fetched with apt-get download), at their largest size,
#           2560x1600: ten as they are (two of them progressive), three
#           turned upright by their EXIF orientation (1600x2560) and three
#           cut losslessly to a portrait 1088x1600; and music. The turned and
#           cut copies are named so that none follows its original in name
#           order (an encoder would predict it from the photo before).
set -euo pipefail

real_photos=(Autumn BytheWater ColdRipple DarkestHour EveningGlow FallenLeaf Kite OneStandsOut Path summer_1am)

make_real_set() {
  local folder="$1" debs="$work/debs"
  mkdir -p "$debs" "$folder"
  if ! ls "$debs"/plasma-workspace-wallpapers_*.deb >/dev/null 2>&1; then
    (cd "$debs" && apt-get download plasma-workspace-wallpapers >&2)
  fi
  rm -rf "$debs/unpacked"
  dpkg-deb -x "$debs"/plasma-workspace-wallpapers_*.deb "$debs/unpacked"
  for name in "${real_photos[@]}"; do
    cp "$debs/unpacked/usr/share/wallpapers/$name/contents/images/2560x1600.jpg" "$folder/$name.jpg"
  done
  # Stored as they are, shown turned (6: a quarter turn clockwise, 8: back).
  "$tool" exif-turn "$folder/EveningGlow.jpg" "$folder/Turned-EveningGlow.jpg" 6
  "$tool" exif-turn "$folder/Kite.jpg" "$folder/Turned-Kite.jpg" 8
  "$tool" exif-turn "$folder/Path.jpg" "$folder/Turned-Path.jpg" 6
  for name in BytheWater FallenLeaf OneStandsOut; do
    jpegtran -copy all -crop 1088x1600+736+0 -outfile "$folder/portrait-$name.jpg" "$folder/$name.jpg"
  done
  "$tool" make-music "$folder"
}

# fixture SET: makes $work/SET unless it is there already.
fixture() {
  local set="$1" folder="$work/$1"
  [ -f "$folder/music.mp3" ] && return 0
  case "$set" in
    real) make_real_set "$folder" ;;
    hd | phone | small) "$tool" make-set "$set" "$folder" ;;
    *) echo "fixtures.sh: unknown set '$set'" >&2; return 2 ;;
  esac
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  cd "$(dirname "$0")/.."
  source bench/common.sh
  bench_build
  for set in "$@"; do fixture "$set"; done
fi
