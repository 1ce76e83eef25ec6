#!/usr/bin/env bash
# Sets up the machine, builds the program, makes the sample folders and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_TESTS=OFF >/dev/null
cmake --build build
build/tarnquill-samples samples
echo "Sample folders: $PWD/samples/images and $PWD/samples/audio"
exec build/tarnquill-batch samples/images samples/audio 3
