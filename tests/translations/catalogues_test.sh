#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every language's catalogue holds every text the programs show, translated,
# and nothing they no longer show: the sources are read again (as
#   lupdate -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TQ_WORDS,QT_TRANSLATE_N_NOOP+=TQ_WORDS_N \
#     src/messages src/window src/batch src/slideshow -ts translations/tarnquill_*.ts
# updates the catalogues; TQ_WORDS marks the library's sentences) into copies, and a text that is new there (not
# translated yet) or gone from the sources fails the test, named.
#   tests/translations/catalogues_test.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/../.."
lupdate="${1:-/usr/lib/qt6/bin/lupdate}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for catalogue in translations/tarnquill_*.ts; do
  name=$(basename "$catalogue")
  cp "$catalogue" "$work/$name"
  only=()
  [ "$name" = tarnquill_en.ts ] && only=(-pluralonly)
  "$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TQ_WORDS,QT_TRANSLATE_N_NOOP+=TQ_WORDS_N "${only[@]}" \
    src/messages src/window src/batch src/slideshow -ts "$work/$name" >/dev/null
  # A message lupdate marks unfinished, vanished or obsolete, with its text.
  problems=$(awk '
    /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
    /type="unfinished"/ { print "  not translated: " source }
    /type="vanished"|type="obsolete"/ { print "  no longer used: " source }
  ' "$work/$name")
  if [ -n "$problems" ]; then
    echo "$catalogue:"
    echo "$problems"
    failed=1
  fi
done
exit "$failed"
