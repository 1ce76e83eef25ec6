#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds the program, makes the sample folders and opens
# the window. Videos go to ./videos under the folder this is run from.
# TARNQUILL_BUILD names another build folder (default: build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARNQUILL_BUILD:-$root/build}"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_TESTS=OFF >/dev/null
cmake --build "$build"
"$build/tarnquill-samples" "$root/samples"
echo "Sample folders to try: $root/samples/images and $root/samples/audio" >&2
exec "$build/tarnquill"
