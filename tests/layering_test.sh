#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The library's folders are layers: a file may include its own folder's
# headers and those of the folders below it, never of one above (nor of a
# sibling on the same level). Above the library, the programs' words
# (src/messages) and the two programs (src/window, src/batch) see only the
# library's public header, slideshow/slideshow.hpp; the programs also see
# src/messages, and nothing sees a program. The sample media (src/samples)
# see only the library's base (FFmpeg's owners), and nothing in src sees
# them. Prints every include that breaks this and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

# folder level inside the library (its root, with the public header, is the top)
level() {
  case "$1" in
    base | h264) echo 0 ;;
    files) echo 1 ;;
    photos | sound) echo 2 ;;
    pictures) echo 3 ;;
    video) echo 4 ;;
    .) echo 5 ;;
    *) echo "layering: unknown folder $1" >&2; exit 2 ;;
  esac
}

broken=0
refuse() {
  echo "src/$1 includes $2: $3"
  broken=1
}

# The library, folder by folder.
while IFS= read -r file; do
  folder=$(dirname "${file#slideshow/}")
  from=$(level "$folder")
  while IFS= read -r included; do
    case "$included" in
      slideshow/*) ;;
      *) refuse "$file" "$included" "the library includes nothing above it"; continue ;;
    esac
    target=$(dirname "${included#slideshow/}")
    to=$(level "$target")
    if [ "$target" != "$folder" ] && [ "$to" -ge "$from" ]; then
      refuse "$file" "$included" "$folder may not include $target"
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find slideshow -name '*.?pp' | sort)

# Above it: the programs' words, then the programs.
while IFS= read -r file; do
  folder=${file%%/*}
  while IFS= read -r included; do
    case "$included" in
      slideshow/base/*) [ "$folder" = samples ] || refuse "$file" "$included" "only the library's public header, slideshow/slideshow.hpp, is for $folder" ;;
      slideshow/slideshow.hpp) [ "$folder" != samples ] || refuse "$file" "$included" "the samples see only the library's base" ;;
      slideshow/*) refuse "$file" "$included" "only the library's public header, slideshow/slideshow.hpp, is for $folder" ;;
      messages/*) [ "$folder" != samples ] || refuse "$file" "$included" "the samples see only the library's base" ;;
      samples/*) [ "$folder" = samples ] || refuse "$file" "$included" "nothing in src includes the samples" ;;
      window/* | batch/*) refuse "$file" "$included" "nothing includes a program" ;;
      */*) refuse "$file" "$included" "unknown folder" ;;
      *) [ -f "$folder/$included" ] || refuse "$file" "$included" "not a file of $folder" ;;
    esac
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find messages window batch samples -name '*.?pp' | sort)
exit "$broken"
