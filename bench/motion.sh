#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pan and zoom against still photos, and against every frame encoded:
# bench/motion.sh [RUNS] [time|quality]   (default 3, both parts)
#
# Time: on the phone photos and the held-out real photographs, at Full HD and
# Vertical Full HD, tarnquill-batch makes one video and a batch of ten (seed
# 2026) with --motion none and with --motion pan-zoom, the two runs
# alternating, RUNS times each: the median wall times, the median of the
# paired ratios of wall and of processor time, the files' bytes.
#
# Quality: each photo set's plan "all" (13 photos of 4 s, Cuts) with Pan and
# zoom, each frame against its ideal frame (the original photo, decoded by
# TurboJPEG, resampled through the move's window with Lanczos; RGB PSNR):
# the median frame, the worst, and the jitter (the RMS of each frame's offset
# from its ideal, changed from the frame before). Against it, the same ideal
# frames encoded by x264 at its defaults (every frame, CRF 23), and the
# usual ffmpeg recipe with zoompan on the same plan and moves (its time too).
# Size at equal quality: Tarnquill at three CRFs of its moves (11, 13, 15),
# x264 at three (20, 23, 26), the bytes each would take at the other's
# median PSNR read off the other's curve (straight between its points, bytes
# on a log scale).
set -euo pipefail
runs="${1:-3}" part="${2:-both}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build tarnquill-batch
batch=build-bench/tarnquill-batch
for set in phone real-held; do fixture "$set"; done

seconds_of() { /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>"$work/last.err"; awk '{print $1, $2 + $3}' "$work/time"; }
bytes_of() { du -cb "$1"/created_video_*.mp4 | tail -1 | cut -f1; }

if [ "$part" != quality ]; then
printf '| photos | size | videos | none (s) | pan and zoom (s) | time ratio | processor time ratio | none (MB) | pan and zoom (MB) |\n'
printf '|---|---|---|---|---|---|---|---|---|\n'
for set in phone real-held; do
  for box in 1920x1080 1080x1920; do
    for count in 1 10; do
      still_times=() moving_times=() ratios=() cpu_ratios=()
      for _ in $(seq "$runs"); do
        for motion in none pan-zoom; do
          rm -rf "$work/mo-$motion"
          read -r t cpu < <(seconds_of "$batch" --seed 2026 --fit "$box" --motion "$motion" \
            --output "$work/mo-$motion" "$work/$set" "$work/$set" "$count")
          if [ "$motion" = none ]; then
            still_times+=("$t") still_t=$t still_cpu=$cpu
          else
            moving_times+=("$t")
            ratios+=("$(awk -v a="$t" -v b="$still_t" 'BEGIN{print a/b}')")
            cpu_ratios+=("$(awk -v a="$cpu" -v b="$still_cpu" 'BEGIN{print a/b}')")
          fi
        done
      done
      awk -v set="$set" -v box="$box" -v n="$count" -v s="$(printf '%s\n' "${still_times[@]}" | median)" \
        -v m="$(printf '%s\n' "${moving_times[@]}" | median)" -v r="$(printf '%s\n' "${ratios[@]}" | median)" \
        -v pr="$(printf '%s\n' "${cpu_ratios[@]}" | median)" -v sb="$(bytes_of "$work/mo-none")" \
        -v mb="$(bytes_of "$work/mo-pan-zoom")" \
        'BEGIN{printf "| %s | %s | %d | %.2f | %.2f | %.3f | %.3f | %.2f | %.2f |\n", set, box, n, s, m, r, pr, sb/1e6, mb/1e6}'
    done
  done
done

fi
[ "$part" = time ] && exit 0

# The video stream's bytes (what the pictures cost; the sound is the same in all).
video_bytes() { ffprobe -v error -select_streams v -show_entries packet=size -of csv=p=0 "$1" | awk '{s+=$1} END {print s}'; }
# Bytes on a curve at a median PSNR: "psnr bytes" points on standard input.
bytes_at() {
  sort -n | awk -v q="$1" '{p[NR]=$1; b[NR]=$2} END {
    i = 1; while (i < NR - 1 && p[i + 1] < q) i++;
    t = (q - p[i]) / (p[i + 1] - p[i]);
    printf "%.0f", exp(log(b[i]) + t * (log(b[i + 1]) - log(b[i]))) }'
}

printf '\n| photos | size | Tarnquill (MB) | median, worst (dB) | jitter (px) | x264 every frame (MB) | median, worst (dB) | Tarnquill at x264s quality (MB) | size ratio | zoompan (s) | Tarnquill (s) | zoompan (MB) | median, worst (dB) | jitter (px) |\n'
printf '|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n'
for set in real-held phone; do
  for box in 1920x1080 1080x1920; do
    export BENCH_FIT="$box"
    out="$work/motion-$set-$box"
    ours=()
    for crf in 11 13 15; do
      read -r _ median worst jitter < <(BENCH_MOVE_CRF=$crf "$tool" motion "$work/$set" all "$out-$crf.mp4")
      ours+=("$median $(video_bytes "$out-$crf.mp4")")
      [ "$crf" = 13 ] && shipped="$median $worst $jitter $(video_bytes "$out-$crf.mp4")"
    done
    moves="$out-13.mp4.moves"
    read -r w h < <(tr x ' ' <<<"$box")
    theirs=()
    for crf in 20 23 26; do
      "$tool" motion-ideal "$work/$set" all "$moves" |
        ffmpeg -nostdin -v error -y -f rawvideo -pix_fmt yuv420p -s "$box" -r 24 -i - -c:v libx264 -crf "$crf" \
          -colorspace smpte170m -color_primaries bt709 -color_trc bt709 "$out-x264-$crf.mp4"
      read -r median worst _ < <("$tool" motion-compare "$work/$set" all "$moves" "$out-x264-$crf.mp4")
      theirs+=("$median $(video_bytes "$out-x264-$crf.mp4")")
      [ "$crf" = 23 ] && reference="$median $worst $(video_bytes "$out-x264-$crf.mp4")"
    done
    at_theirs=$(printf '%s\n' "${ours[@]}" | bytes_at "$(cut -d' ' -f1 <<<"$reference")")
    # The recipe with zoompan, and Tarnquill on the same plan, timed once each.
    mapfile -t command < <("$tool" motion-zoompan "$work/$set" all "$moves" "$out-zoompan.mp4")
    zoompan_t=$(seconds_of "${command[@]}" | cut -d' ' -f1)
    read -r zm zw zj < <("$tool" motion-compare "$work/$set" all "$moves" "$out-zoompan.mp4")
    ours_t=$(seconds_of env BENCH_MOTION=pan-zoom "$tool" render skip "$work/$set" all "$out-timed.mp4" | cut -d' ' -f1)
    read -r sm sw sj sb <<<"$shipped"
    read -r rm_ rw rb <<<"$reference"
    awk -v set="$set" -v box="$box" -v sb="$sb" -v sm="$sm" -v sw="$sw" -v sj="$sj" -v rb="$rb" -v rm="$rm_" \
      -v rw="$rw" -v at="$at_theirs" -v zt="$zoompan_t" -v ot="$ours_t" -v zb="$(video_bytes "$out-zoompan.mp4")" \
      -v zm="$zm" -v zw="$zw" -v zj="$zj" \
      'BEGIN{printf "| %s | %s | %.2f | %.2f, %.2f | %.3f | %.2f | %.2f, %.2f | %.2f | %.3f | %.1f | %.2f | %.2f | %.2f, %.2f | %.3f |\n",
      set, box, sb/1e6, sm, sw, sj, rb/1e6, rm, rw, at/1e6, at/rb, zt, ot, zb/1e6, zm, zw, zj}'
  done
done
