#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws docs/vertical-frames.png: a frame of a Vertical Full HD video of
# the sample photos (landscape ones), with a black background and with the
# blurred photo, side by side at a quarter of their size; and
# docs/motion.png: eight frames of the first photo of a Full HD video with
# Pan and zoom, evenly over its showing, at a quarter of their size.
#   tools/frame_pictures.sh [BUILD_FOLDER]   (a release build with the programs; default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
scripts/setup.sh bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tarnquill-samples" "$work/samples"
mkdir -p "$work/landscape"
# The sample photos wider than tall, each twice (a video draws up to 13).
for photo in photo_01 photo_03 photo_05 photo_06 photo_08 photo_09 photo_11 photo_13 photo_14; do
  cp "$work/samples/images/$photo.jpg" "$work/landscape/$photo.jpg"
  cp "$work/samples/images/$photo.jpg" "$work/landscape/$photo-again.jpg"
done
for background in black blur; do
  "$build/tarnquill-batch" --seed 3 --fit 1080x1920 --background "$background" --output "$work/$background" \
    "$work/landscape" "$work/samples/audio" 1 >/dev/null 2>&1
  ffmpeg -v error -y -ss 1 -i "$work/$background/created_video_0.mp4" -frames:v 1 -vf scale=270:480 \
    "$work/$background.png"
done
ffmpeg -v error -y -i "$work/black.png" -i "$work/blur.png" -filter_complex "[0][1]hstack=inputs=2" \
  docs/vertical-frames.png
echo "docs/vertical-frames.png"
"$build/tarnquill-batch" --seed 3 --fit 1920x1080 --background blur --motion pan-zoom --output "$work/moving" \
  "$work/landscape" "$work/samples/audio" 1 >/dev/null 2>"$work/moving.txt"
# Eight frames evenly over the first photo's showing ("N photos x S s").
step=$(sed -n 's/.*photos x \([0-9]*\) s.*/\1/p' "$work/moving.txt" | head -1 | awk '{print $1 * 3}')
ffmpeg -v error -y -i "$work/moving/created_video_0.mp4" \
  -vf "select='lt(n,8*$step)*not(mod(n,$step))',scale=480:270,tile=4x2:padding=4:color=white" -frames:v 1 \
  -fps_mode passthrough docs/motion.png
echo "docs/motion.png"
