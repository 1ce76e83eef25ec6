#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photo sets for the benchmarks, made under build-bench/work (nothing of them
# is committed): bench/fixtures.sh SET...   (or sourced: `fixture SET`)
#
#   hd      13 photo-like pictures of 1920x1080, and music
#   phone   13 photo-like pictures, 4032x3024 and 3024x4032, and music
#   small   13 photo-like pictures, 640x480 and 480x640, and music
#   real-tune, real-held
#           photographs from Debian's plasma-workspace-wallpapers package
#           (fetched with apt-get download) in two halves of six, each with
#           turned and cut copies (13 photos, see make_real_set); settings
#           are chosen on real-tune, real-held is kept aside to judge them
set -euo pipefail

wallpapers=usr/share/wallpapers

# The photographs of plasma-workspace-wallpapers (and its one painted
# landscape, Autumn; the package's other pictures are drawn or rendered), in
# two halves: settings are chosen on the first, the second is kept aside to
# judge them on photos they were not chosen on. Each half mixes 4:2:0, 4:4:4
# and other samplings, baseline and progressive, like the other.
real_tune=(BytheWater FallenLeaf ColdRipple Kite summer_1am ColorfulCups)
real_held=(EveningGlow DarkestHour OneStandsOut Path Grey Autumn)

unpack_wallpapers() {
  local debs="$work/debs"
  mkdir -p "$debs"
  if ! ls "$debs"/plasma-workspace-wallpapers_*.deb >/dev/null 2>&1; then
    (cd "$debs" && apt-get download plasma-workspace-wallpapers >&2)
  fi
  if [ ! -d "$debs/unpacked/$wallpapers" ]; then
    rm -rf "$debs/unpacked"
    dpkg-deb -x "$debs"/plasma-workspace-wallpapers_*.deb "$debs/unpacked"
  fi
}

# make_real_set FOLDER NAME...: the six photos at their largest size
# (2560x1600), three of them also stored turned and shown upright by their
# EXIF orientation (1600x2560), three cut losslessly to a 1088x1600 portrait
# and one to a 1920x1200 landscape: 13 photos, a 2560x2560 frame. The copies
# are named so that none follows its original in name order (an encoder
# would predict it from the photo before).
make_real_set() {
  local folder="$1" debs="$work/debs"
  shift
  local names=("$@")
  unpack_wallpapers
  mkdir -p "$folder"
  for name in "${names[@]}"; do
    cp "$debs/unpacked/$wallpapers/$name/contents/images/2560x1600.jpg" "$folder/$name.jpg"
  done
  # Stored as they are, shown turned (6: a quarter turn clockwise, 8: back).
  "$tool" exif-turn "$folder/${names[0]}.jpg" "$folder/Turned-${names[0]}.jpg" 6
  "$tool" exif-turn "$folder/${names[2]}.jpg" "$folder/Turned-${names[2]}.jpg" 8
  "$tool" exif-turn "$folder/${names[4]}.jpg" "$folder/Turned-${names[4]}.jpg" 6
  for name in "${names[1]}" "${names[3]}" "${names[5]}"; do
    jpegtran -copy all -crop 1088x1600+736+0 -outfile "$folder/portrait-$name.jpg" "$folder/$name.jpg"
  done
  jpegtran -copy all -crop 1920x1200+320+192 -outfile "$folder/wide-${names[2]}.jpg" "$folder/${names[2]}.jpg"
  "$tool" make-music "$folder"
}

# fixture SET: makes $work/SET unless it is there already.
fixture() {
  local set="$1" folder="$work/$1"
  [ -f "$folder/music.mp3" ] && return 0
  case "$set" in
    real-tune) make_real_set "$folder" "${real_tune[@]}" ;;
    real-held) make_real_set "$folder" "${real_held[@]}" ;;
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
