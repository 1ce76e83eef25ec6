#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues of what a user of the package reads in step with the
# English texts: translations/man/ (the manual pages, through po4a) and
# translations/desktop/ (the desktop entry and the software-centre page,
# through gettext). Each template (.pot) is made again; each language's .po
# keeps its translations, and gets the new or changed texts to translate
# (empty or marked fuzzy). Run it after changing packaging/*.in.
#   tools/update_package_translations.sh [ROOT]    (default: this checkout)
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Manual pages.
for catalogue in translations/man/tarnquill.pot translations/man/*.po; do
  [ -f "$catalogue" ] || continue
  po4a-updatepo -f man -m packaging/tarnquill.1.in -m packaging/tarnquill-batch.1.in -M UTF-8 -p "$catalogue" >/dev/null 2>&1 ||
    { echo "po4a-updatepo failed on $catalogue" >&2; exit 1; }
  rm -f "$catalogue~"
done

# The desktop entry (the texts a menu shows; the name is not translated)
# and the software-centre page (gettext finds its texts by the file name).
template=translations/desktop/tarnquill.pot
cp packaging/app.tarnquill.tarnquill.metainfo.xml.in "$work/app.tarnquill.tarnquill.metainfo.xml"
xgettext --language=Desktop -k -kGenericName -kComment -kKeywords --from-code=UTF-8 --no-location \
  --package-name=Tarnquill --copyright-holder="Tarnquill developers" -o "$work/desktop.pot" packaging/tarnquill.desktop.in
(cd "$work" && xgettext --from-code=UTF-8 --no-location -o metainfo.pot app.tarnquill.tarnquill.metainfo.xml)
# The program's name is the same in every language.
msgcat --use-first -o - "$work/desktop.pot" "$work/metainfo.pot" |
  sed -e "1s/.*/# The desktop entry's and the software-centre page's texts, to translate./" \
      -e 's/^# Copyright (C) YEAR /# Copyright (C) 2026 /' -e 's/charset=CHARSET/charset=UTF-8/' |
  msggrep -v -K -e '^Tarnquill$' -o "$work/all.pot"
# The date changes on every run; keep the template's own unless its texts change.
if [ -f "$template" ] && diff -q <(grep -v '^"POT-Creation-Date' "$template") \
    <(grep -v '^"POT-Creation-Date' "$work/all.pot") >/dev/null; then
  :
else
  cp "$work/all.pot" "$template"
fi
for catalogue in translations/desktop/*.po; do
  [ -f "$catalogue" ] || continue
  msgmerge --quiet --update --backup=none --no-location "$catalogue" "$template"
done
# A text no longer used is dropped, not kept as a comment.
for catalogue in translations/man/*.po translations/desktop/*.po; do
  [ -f "$catalogue" ] || continue
  msgattrib --no-obsolete -o "$catalogue" "$catalogue"
done
