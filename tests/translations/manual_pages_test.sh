#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages' catalogues are in step with the English pages: each is
# updated from the pages into a copy (as
#   po4a-updatepo -f man -m packaging/tarnquill.1.in -m packaging/tarnquill-batch.1.in \
#     -M UTF-8 -p translations/man/LANGUAGE.po
# updates it), and a paragraph that is new or changed there (untranslated or
# fuzzy) fails the test, named; so does a template that lacks or keeps a
# paragraph the pages do not.
#   tests/translations/manual_pages_test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pages=(-m packaging/tarnquill.1.in -m packaging/tarnquill-batch.1.in)
update() { po4a-updatepo -f man "${pages[@]}" -M UTF-8 -p "$1" >/dev/null 2>&1 || { echo "$1: po4a-updatepo failed"; return 1; }; }
# The texts of a catalogue's messages, one per line, in order.
texts() { msgattrib --no-obsolete --no-location --no-wrap --sort-output "$1" | grep '^msgid '; }
failed=0

cp translations/man/tarnquill.pot "$work/"
update "$work/tarnquill.pot"
if ! difference=$(diff <(texts translations/man/tarnquill.pot) <(texts "$work/tarnquill.pot")); then
  echo "translations/man/tarnquill.pot is not in step with the pages (> new, < gone):"
  echo "$difference"
  failed=1
fi

for catalogue in translations/man/*.po; do
  copy="$work/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  update "$copy" || { failed=1; continue; }
  problems=$( (msgattrib --untranslated --no-obsolete --no-wrap "$copy"; msgattrib --only-fuzzy --no-obsolete --no-wrap "$copy") |
    sed -n 's/^msgid "\(..*\)"$/  not translated: \1/p')
  if ! msgfmt -c -o /dev/null "$copy" 2>"$work/msgfmt"; then
    problems+=$'\n'"$(sed 's/^/  /' "$work/msgfmt")"
  fi
  if [ -n "$problems" ]; then
    echo "$catalogue:"
    echo "$problems"
    failed=1
  fi
done
exit "$failed"
