#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a user of the package reads besides the window is translated into
# every language the window speaks, and is in step with the English texts:
# the manual pages (translations/man/) and the desktop entry with the
# software-centre page (translations/desktop/). The catalogues are updated
# from the English texts in a copy, as tools/update_package_translations.sh
# updates them; a template that changes, or a text that is new or changed
# (untranslated or fuzzy), fails the test, named.
#   tests/translations/package_texts_test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The same languages everywhere.
for kind in man desktop; do
  for catalogue in translations/tarnquill_*.ts; do
    language=$(basename "$catalogue" .ts)
    language=${language#tarnquill_}
    [ "$language" = en ] && continue
    [ -f "translations/$kind/$language.po" ] || { echo "translations/$kind/$language.po is missing"; failed=1; }
  done
  for catalogue in translations/"$kind"/*.po; do
    language=$(basename "$catalogue" .po)
    [ -f "translations/tarnquill_$language.ts" ] || { echo "$catalogue has no window catalogue"; failed=1; }
  done
done

mkdir -p "$work/tools"
cp -r packaging translations "$work/"
cp tools/update_package_translations.sh "$work/tools/"
bash "$work/tools/update_package_translations.sh" "$work"

# The texts of a catalogue, one message a line, sorted.
texts() { msgattrib --no-obsolete --no-location --no-wrap --sort-output "$1" | grep '^msgid '; }
for template in translations/man/tarnquill.pot translations/desktop/tarnquill.pot; do
  if ! difference=$(diff <(texts "$template") <(texts "$work/$template")); then
    echo "$template is not in step with the English texts (> new, < gone):"
    echo "$difference"
    failed=1
  fi
done
for catalogue in translations/man/*.po translations/desktop/*.po; do
  copy="$work/$catalogue"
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
