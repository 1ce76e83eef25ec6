#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds the program, makes the sample folders and opens
# the window. Videos go to ./videos under the folder this is run from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_TESTS=OFF >/dev/null
cmake --build "$root/build"
"$root/build/tarnquill-samples" "$root/samples"
echo "Sample folders to try: $root/samples/images and $root/samples/audio" >&2
exec "$root/build/src/window/tarnquill"
