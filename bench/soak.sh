#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak benchmark: bench/soak.sh [COUNT]   (default 200 videos)
#
# One long batch from 13 small photos (640x480 and 480x640) and a song, in one
# process: after each video its resident memory and open file descriptors are
# recorded. Both must stay flat. Prints them at every 20th video, and the
# growth from video 10 to the last (the first videos fill the key picture
# store and the libraries' caches).
set -euo pipefail
count="${1:-200}"
cd "$(dirname "$0")/.."
source bench/common.sh
source bench/fixtures.sh
bench_build
fixture small
rm -rf "$work/soak-out"
start=$(date +%s)
"$tool" soak "$work/small" "$work/soak-out" "$count" > "$work/soak.txt"
end=$(date +%s)

printf '| after video | resident memory (MB) | open file descriptors |\n|---|---|---|\n'
awk '$1 ~ /^[0-9]+$/ && (($1 + 1) % 20 == 0 || $1 == 0 || $1 == 9) {printf "| %d | %.1f | %d |\n", $1 + 1, $2 / 1024, $3}' "$work/soak.txt"
awk -v seconds=$((end - start)) '
  $1 !~ /^[0-9]+$/ {next}
  $1 == 9 {rss10 = $2; fd10 = $3}
  {rss = $2; fd = $3; n = $1 + 1; if ($2 > peak) peak = $2}
  END {printf "\n%d videos in %d s; resident memory %.1f MB after video 10, %.1f MB after video %d (peak %.1f MB); open descriptors %d after video 10, %d at the end\n",
       n, seconds, rss10 / 1024, rss / 1024, n, peak / 1024, fd10, fd}' "$work/soak.txt"
