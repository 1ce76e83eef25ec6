# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the benchmark scripts (sourced from the repository's root):
# $tool, $work, median, and bench_build, which sets up the machine and builds
# the release benchmark tree with the bench tool and any further targets.
# Scripts that need photo sets source bench/fixtures.sh after it.
tool=build-bench/bench_tool
work=build-bench/work

bench_build() {
  scripts/setup.sh bench
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_BENCH=ON -DTARNQUILL_WINDOW=OFF \
    -DTARNQUILL_TESTS=OFF >/dev/null
  cmake --build build-bench --target bench_tool "$@" >/dev/null
  mkdir -p "$work"
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
