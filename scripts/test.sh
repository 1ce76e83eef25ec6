#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs the whole test suite (window tests on Qt's offscreen platform); then
# runs the memory-limit test against a build without sanitizers, and builds the
# library again with ThreadSanitizer and runs the tests whose videos use its
# threads.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNQUILL_SANITIZE=ON -DTARNQUILL_WERROR=ON >/dev/null
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-test --output-on-failure -j2

# The batch command's allocator under a memory limit, as shipped: a build
# without sanitizers, whose allocators are their own.
cmake -S . -B build-plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNQUILL_WERROR=ON -DTARNQUILL_WINDOW=OFF \
  >/dev/null
cmake --build build-plain --target batch_command_tests
ctest --test-dir build-plain --output-on-failure -R 'UnderALimit'

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNQUILL_THREAD_SANITIZER=ON -DTARNQUILL_WERROR=ON \
  -DTARNQUILL_WINDOW=OFF >/dev/null
cmake --build build-tsan --target slideshow_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --test-dir build-tsan --output-on-failure -j2
