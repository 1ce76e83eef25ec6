#!/usr/bin/env bash
# Rendering benchmark: bench/run.sh [RUNS]   (default 3 runs of everything)
#
# For two plans of 13 photo-like images x 4 s over a 60 s song (52 s videos):
#   phone: 4032x3024 and 3024x4032 photos (frame 4032x4032); hd: 1920x1080 photos
# it times, over RUNS runs each, the renderer, its every-frame reference path,
# the ffmpeg command line rendering the same plan (images centred on black by
# padding, 24 fps, the same libx264 settings, AAC), and the lower bound
# (decoding the JPEGs + one libx264 encode per image + the sound track), and
# prints median wall time, peak memory, file size, picture quality (luma
# PSNR of every frame against the composed source picture: mean over images /
# worst image) and the ratios. Times are compared within the same run only.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
scripts/setup.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_BENCH=ON -DTARNQUILL_WINDOW=OFF \
  -DTARNQUILL_TESTS=OFF >/dev/null
cmake --build build-bench --target bench_tool >/dev/null
tool=build-bench/bench/bench_tool
work=build-bench/work
mkdir -p "$work"

# As in src/slideshow/encoder_settings.hpp.
x264_params="bframes=0:ref=1:weightp=0:mbtree=0"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# ffmpeg_command SET OUT CRF: the same plan through the ffmpeg command line,
# left in the array `command`.
ffmpeg_command() {
  local set="$1" out="$2" crf="$3" inputs=() filter="" size
  size=$([ "$set" = phone ] && echo 4032:4032 || echo 1920:1080)
  for k in $(seq 0 12); do
    inputs+=(-framerate 24 -loop 1 -t 4 -i "$work/$set/photo_$k.jpg")
    filter+="[$k:v]scale=out_color_matrix=bt709:out_range=tv,pad=$size:(ow-iw)/2:(oh-ih)/2:black,format=yuv420p,setsar=1[v$k];"
  done
  for k in $(seq 0 12); do filter+="[v$k]"; done
  filter+="concat=n=13:v=1:a=0[v]"
  command=(ffmpeg -nostdin -v error -y "${inputs[@]}" -i "$work/$set/music.mp3" -filter_complex "$filter" \
    -map "[v]" -map 13:a -t 52 -c:v libx264 -preset medium -tune stillimage -crf "$crf" -x264-params "$x264_params" \
    -force_key_frames "expr:eq(mod(n,96),0)" -colorspace bt709 -color_primaries bt709 -color_trc bt709 \
    -color_range tv -c:a aac -aac_coder fast -b:a 160k -movflags +faststart "$out")
}

# measure NAME OUTPUT COMMAND...: prints "NAME seconds peak_MB size_MB psnr_mean psnr_worst"
measure() {
  local name="$1" out="$2" times=() peaks=()
  shift 2
  for _ in $(seq "$runs"); do
    rm -f "$out"
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" 2>/dev/null
    read -r t m < "$work/time"
    times+=("$t")
    peaks+=("$m")
  done
  local t m size quality
  t=$(printf '%s\n' "${times[@]}" | median)
  m=$(printf '%s\n' "${peaks[@]}" | median)
  size=$(stat -c %s "$out")
  quality=$("$tool" quality "$work/$set" "$out" | awk '{print $1, $2}')
  echo "$name $t $(awk -v m="$m" 'BEGIN{printf "%.0f", m/1024}') $(awk -v s="$size" 'BEGIN{printf "%.1f", s/1e6}') $quality"
}

for set in hd phone; do
  [ -f "$work/$set/music.mp3" ] || "$tool" make-set "$set" "$work/$set"
  results="$work/results-$set"
  : > "$results"
  lower=()
  for _ in $(seq "$runs"); do lower+=("$("$tool" lower-bound "$work/$set" 2>/dev/null | awk '{print $1}')"); done
  echo "lower-bound $(printf '%s\n' "${lower[@]}" | median) - - - -" >> "$results"
  measure tarnquill "$work/$set-tarnquill.mp4" "$tool" render skip "$work/$set" "$work/$set-tarnquill.mp4" >> "$results"
  measure every-frame "$work/$set-every.mp4" "$tool" render every-frame "$work/$set" "$work/$set-every.mp4" >> "$results"
  ffmpeg_command "$set" "$work/$set-ffmpeg18.mp4" 18
  measure ffmpeg-crf18 "$work/$set-ffmpeg18.mp4" "${command[@]}" >> "$results"
done

printf '\n| plan | renderer | median wall time (s) | peak memory (MB) | file (MB) | PSNR mean / worst image (dB) | ffmpeg CLI time / this | this / lower bound |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for set in hd phone; do
  cli=$(awk '$1=="ffmpeg-crf18"{print $2}' "$work/results-$set")
  lb=$(awk '$1=="lower-bound"{print $2}' "$work/results-$set")
  while read -r name t m size mean worst; do
    awk -v set="$set" -v n="$name" -v t="$t" -v m="$m" -v s="$size" -v q1="$mean" -v q2="$worst" -v cli="$cli" -v lb="$lb" \
      'BEGIN{printf "| %s | %s | %.2f | %s | %s | %s / %s | %.1fx | %.2fx |\n", set, n, t, m, s, q1, q2, cli/t, t/lb}'
  done < "$work/results-$set"
done
