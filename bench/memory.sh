#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory where it is scarce: bench/memory.sh [RUNS]   (default 5; needs root,
# or a memory control group delegated to the user)
#
# Two memory control groups of this script's own: "scarce" (a 1900 MB limit,
# under the 2 GiB at which the program has freed memory handed back as it is
# freed) and "plenty" (3000 MB, where the C library's default stays). In
# each, on the held-out real photographs at Full HD with Crossfade, still and
# with Pan and zoom:
# - what a batch keeps: `bench_tool kept`, six videos, the anonymous memory
#   above the start after each video and once its caches are given up (MiB);
# - the time: a batch of ten of the phone photos and of the real ones (seed
#   2026), in the two groups alternately, RUNS times: the median wall times and
#   the median of the paired ratios (scarce over plenty).
# Then, in the scarce group, what a video says it needs against what it took
# (`bench_tool need`, one thread): sets of 13 photos of a size, still and
# moving, the benchmark sets, and Full HD photos scaled up into 4K.
set -euo pipefail
runs="${1:-5}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build tarnquill-batch
batch=build-bench/tarnquill-batch
for set in hd phone real-held; do fixture "$set"; done

memory_root=/sys/fs/cgroup/memory$(awk -F: '$2 ~ /(^|,)memory(,|$)/ {print $3}' /proc/self/cgroup)
limit_file=memory.limit_in_bytes
if [ ! -f "$memory_root/$limit_file" ]; then
  memory_root=/sys/fs/cgroup$(awk -F: '$1 == 0 {print $3}' /proc/self/cgroup)
  limit_file=memory.max
fi
groups=()
make_group() {
  local group="$memory_root/tarnquill-bench-$1-$$"
  mkdir "$group" && echo $(($2 << 20)) > "$group/$limit_file" || {
    echo "memory.sh: can't make a memory control group under $memory_root" >&2
    exit 1
  }
  groups+=("$group")
  echo "$group"
}
cleanup() { for g in "${groups[@]}"; do rmdir "$g" 2>/dev/null || true; done; }
trap cleanup EXIT
scarce=$(make_group scarce 1900)
plenty=$(make_group plenty 3000)
# in_group GROUP COMMAND...: the command inside the group from its start.
in_group() { local group="$1"; shift; sh -c 'echo $$ > "$0/cgroup.procs" && exec "$@"' "$group" "$@"; }

echo "What a batch keeps (MiB above its start after each of six videos / once given up):"
for motion in none pan-zoom; do
  for name in plenty scarce; do
    group=$plenty && [ "$name" = scarce ] && group=$scarce
    rm -rf "$work/kept"
    row=$(in_group "$group" env BENCH_FIT=1920x1080 BENCH_TRANSITION=crossfade BENCH_MOTION=$motion \
      "$tool" kept "$work/real-held" "$work/kept" 6 | awk '{printf " %d/%d", $2 / 1024, $3 / 1024}')
    echo "  crossfade, motion $motion, $name:$row"
  done
done

echo
echo "| photos | motion | plenty (s) | scarce (s) | scarce / plenty |"
echo "|---|---|---|---|---|"
for set in phone real-held; do
  for motion in none pan-zoom; do
    a=() b=() ratios=()
    for _ in $(seq "$runs"); do
      for name in plenty scarce; do
        group=$plenty && [ "$name" = scarce ] && group=$scarce
        rm -rf "$work/mem-$name"
        in_group "$group" /usr/bin/time -f %e -o "$work/time" "$batch" --seed 2026 --fit 1920x1080 --transition crossfade \
          --motion "$motion" --output "$work/mem-$name" "$work/$set" "$work/$set" 10 >/dev/null 2>&1
        t=$(cat "$work/time")
        if [ "$name" = plenty ]; then a+=("$t") plenty_t=$t; else
          b+=("$t")
          ratios+=("$(awk -v x="$t" -v y="$plenty_t" 'BEGIN{print x / y}')")
        fi
      done
    done
    printf '| %s | %s | %.2f | %.2f | %.3f |\n' "$set" "$motion" "$(printf '%s\n' "${a[@]}" | median)" \
      "$(printf '%s\n' "${b[@]}" | median)" "$(printf '%s\n' "${ratios[@]}" | median)"
  done
done

echo
echo "| photos | motion | stated (MiB) | taken: resident / anonymous (MiB) |"
echo "|---|---|---|---|"
need_row() {
  local label="$1" folder="$2" motion="$3"
  shift 3
  read -r stated all anonymous < <(in_group "$scarce" env BENCH_THREADS=1 BENCH_MOTION="$motion" "$@" "$tool" need "$folder" all)
  echo "| $label | $motion | $stated | $all / $anonymous |"
}
for size in 64x64 752x586 1280x720 1920x1080 2560x1440 4032x3024 6000x4000; do
  [ -f "$work/size-$size/music.mp3" ] || "$tool" make-set "$size" "$work/size-$size"
  for motion in none pan-zoom; do need_row "$size" "$work/size-$size" "$motion"; done
done
for set in real-held phone; do
  for motion in none pan-zoom; do need_row "$set" "$work/$set" "$motion"; done
done
for motion in none pan-zoom; do
  need_row "hd in 3840x2160, crossfade" "$work/hd" "$motion" BENCH_FIT=3840x2160 BENCH_TRANSITION=crossfade
done
