#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# MD5 sums of seeded batches, to show that a change leaves the videos byte
# for byte as they were: run it with the tarnquill-batch of a build before
# the change and of one after, and compare the two lists.
#
#   bench/checksums.sh [TARNQUILL_BATCH] [OUTPUT_FOLDER]
#
# Without TARNQUILL_BATCH, this tree's release build is used. The photo sets
# are the benchmarks' (bench/fixtures.sh), plus the sample folders; each
# batch is a small one, with photos at their own size and in the usual boxes,
# with cuts and with crossfades.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_build tarnquill-batch tarnquill-samples
source bench/fixtures.sh

batch="${1:-build-bench/tarnquill-batch}"
out="${2:-$work/checksums}"
rm -rf "$out"
mkdir -p "$out"
build-bench/tarnquill-samples "$work/samples" >/dev/null
for set in small phone real-held; do fixture "$set"; done

# run NAME SEED COUNT IMAGES AUDIO [BATCH OPTIONS...]
run() {
  local name="$1" seed="$2" count="$3" images="$4" audio="$5"
  shift 5
  "$batch" --seed "$seed" --output "$out/$name" "$@" "$images" "$audio" "$count" >/dev/null
}

for seed in 1 2 3; do
  run "samples-$seed" "$seed" 2 "$work/samples/images" "$work/samples/audio"
  run "samples-$seed-fhd" "$seed" 2 "$work/samples/images" "$work/samples/audio" --fit 1920x1080
  run "samples-$seed-vertical" "$seed" 2 "$work/samples/images" "$work/samples/audio" --fit 1080x1920
done
run small 4 2 "$work/small" "$work/small"
run small-box 4 2 "$work/small" "$work/small" --fit 640x360
run phone-fhd 5 1 "$work/phone" "$work/phone" --fit 1920x1080
run phone 5 1 "$work/phone" "$work/phone"
run real-4k 6 1 "$work/real-held" "$work/real-held" --fit 3840x2160
# The same with Crossfade, on each background.
for seed in 1 2; do
  run "samples-$seed-crossfade" "$seed" 2 "$work/samples/images" "$work/samples/audio" --transition crossfade
  run "samples-$seed-fhd-blur-crossfade" "$seed" 2 "$work/samples/images" "$work/samples/audio" --fit 1920x1080 \
    --background blur --transition crossfade
done
run small-crossfade 4 2 "$work/small" "$work/small" --transition crossfade
run phone-vertical-crossfade 5 1 "$work/phone" "$work/phone" --fit 1080x1920 --transition crossfade
(cd "$out" && find . -name '*.mp4' | sort | xargs md5sum)
