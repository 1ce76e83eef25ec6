#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's run command as a newcomer runs it: scripts/run.sh sets up,
# builds, makes the sample folders and opens the window (here on Qt's
# offscreen platform). The window must open and stay open; then it is ended.
#   tests/scripts/run_test.sh SOURCE BUILD
set -uo pipefail
source_dir=$(realpath "$1") build=$(realpath -m "$2")
fail() { echo "run command test: $*" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen TARNQUILL_BUILD="$build" "$source_dir/scripts/run.sh" >"$log" 2>&1 &
pid=$!
# run.sh ends by becoming the window's program (exec).
opened=false
for _ in $(seq 1800); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "scripts/run.sh ended with status $? before the window opened:
$(tail -n 5 "$log")"
  fi
  if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$build/tarnquill" ]; then
    opened=true
    break
  fi
  sleep 1
done
$opened || { kill "$pid"; fail "the window did not open within 30 minutes"; }
sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the window closed by itself (status $?): $(tail -n 5 "$log")"; }
kill "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 143 ] || fail "the window's program did not end by SIGTERM (status $status)"
for sample in images/photo_01.jpg audio/morning_walk.mp3; do
  [ -s "$source_dir/samples/$sample" ] || fail "no sample $source_dir/samples/$sample"
done
grep -q "Sample folders to try: $source_dir/samples/images" "$log" || fail "run.sh did not name the sample folders"
echo "scripts/run.sh opened the window ($build/tarnquill)"
