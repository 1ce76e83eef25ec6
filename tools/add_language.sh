#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the catalogues of a new language, all of its texts still to translate:
#   translations/tarnquill_LANGUAGE.ts    the window and the batch command (Qt Linguist)
#   translations/man/LANGUAGE.po          the manual pages
#   translations/desktop/LANGUAGE.po      the menu entry and the software-centre page
# LANGUAGE is a code as locales name it: it, pt_BR, zh_TW.
#   tools/add_language.sh LANGUAGE
set -euo pipefail
language=${1:?usage: tools/add_language.sh LANGUAGE (it, pt_BR, zh_TW, ...)}
[[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "add_language.sh: '$language' is not a code such as it or pt_BR" >&2; exit 2; }
cd "$(dirname "$0")/.."
for file in "translations/tarnquill_$language.ts" "translations/man/$language.po" "translations/desktop/$language.po"; do
  [ ! -e "$file" ] || { echo "add_language.sh: $file exists already" >&2; exit 1; }
done
/usr/lib/qt6/bin/lupdate -silent -locations none \
  -tr-function-alias QT_TRANSLATE_NOOP+=TQ_WORDS,QT_TRANSLATE_N_NOOP+=TQ_WORDS_N \
  -target-language "$language" src/messages src/window src/batch src/slideshow -ts "translations/tarnquill_$language.ts"
for kind in man desktop; do
  msginit --no-translator --locale="$language.UTF-8" -i "translations/$kind/tarnquill.pot" \
    -o "translations/$kind/$language.po" 2>/dev/null
done
echo "Made translations/tarnquill_$language.ts, translations/man/$language.po and translations/desktop/$language.po."
echo "Translate them, add the language's typography to translations/typography.txt, then run scripts/test.sh."
