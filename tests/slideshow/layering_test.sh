#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The library's folders are layers: a file may include its own folder's
# headers and those of the folders below it, never of one above (nor of a
# sibling on the same level). Prints every include that breaks this and
# fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../../src/slideshow"

# folder level (the library's root, with the public header, is the top)
level() {
  case "$1" in
    base) echo 0 ;;
    files) echo 1 ;;
    photos | sound) echo 2 ;;
    pictures) echo 3 ;;
    video) echo 4 ;;
    .) echo 5 ;;
    *) echo "layering: unknown folder $1" >&2; exit 2 ;;
  esac
}

broken=0
while IFS= read -r file; do
  folder=$(dirname "${file#./}")
  from=$(level "$folder")
  while IFS= read -r included; do
    target=$(dirname "${included#slideshow/}")
    to=$(level "$target")
    if [ "$target" != "$folder" ] && [ "$to" -ge "$from" ]; then
      echo "src/slideshow/${file#./} includes $included: $folder may not include $target"
      broken=1
    fi
  done < <(sed -n 's/^#include "\(slideshow\/[^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.?pp' | sort)
exit "$broken"
