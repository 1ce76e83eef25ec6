#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a release build of SOURCE in WORK and checks
# what it installs and where; lintian, desktop-file-validate and appstreamcli
# judge it where they are installed (errors fail the test).
#   tests/packaging/package_test.sh SOURCE WORK
set -euo pipefail
source_dir=$1 work=$2
fail() { echo "package test: $*" >&2; exit 1; }

cmake -S "$source_dir" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_TESTS=OFF >/dev/null
cmake --build "$work" >/dev/null
(cd "$work" && rm -f tarnquill_*.deb && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/CMakeCache.txt")
deb="$work/tarnquill_${version}_amd64.deb"
[ -f "$deb" ] || fail "no package $deb"

# What is installed, and where.
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/tarnquill usr/bin/tarnquill-batch \
    usr/share/man/man1/tarnquill.1.gz usr/share/man/man1/tarnquill-batch.1.gz \
    usr/share/doc/tarnquill/copyright usr/share/doc/tarnquill/changelog.gz \
    usr/share/applications/tarnquill.desktop usr/share/metainfo/app.tarnquill.tarnquill.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/tarnquill.png usr/share/icons/hicolor/256x256/apps/tarnquill.png; do
  grep -qx "./$path" <<<"$listing" || fail "the package lacks /$path"
done
# Every file (folders end in /) is in one of the places a distribution expects.
if grep -v -E '/$|^\./usr/(bin|share/(man/([a-z]{2,3}(_[A-Z]{2})?/)?man1|doc/tarnquill|applications|metainfo|icons/hicolor/[0-9]+x[0-9]+/apps))/[^/]+$' <<<"$listing"; then
  fail "the package installs outside its places"
fi
control=$(dpkg-deb -f "$deb" Description Depends Version)
grep -q '^Version: '"$version"'$' <<<"$control" || fail "package version is not $version"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "no extended description"
# Chinese and Japanese need a font that has their characters.
dpkg-deb -f "$deb" Recommends | grep -q 'fonts-noto-cjk' || fail "the package does not recommend a CJK font"

root="$work/package-root"
rm -rf "$root" && dpkg-deb -x "$deb" "$root"
for program in tarnquill tarnquill-batch; do
  [ "$("$root/usr/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
  if readelf -S "$root/usr/bin/$program" | grep -qE '\.(symtab|debug_info)'; then fail "$program is not stripped"; fi
  warnings=$(man --warnings -l "$root/usr/share/man/man1/$program.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "manual page of $program: $warnings"
  zcat "$root/usr/share/man/man1/$program.1.gz" | grep -q "Tarnquill $version" || fail "manual page of $program names another version"
done
# The manual pages in every language that has a catalogue of them, in the
# language's own script and lines (Chinese and Japanese have no spaces to
# break at), and with this version.
for catalogue in "$source_dir"/translations/man/*.po; do
  language=$(basename "$catalogue" .po)
  for program in tarnquill tarnquill-batch; do
    page="$root/usr/share/man/$language/man1/$program.1.gz"
    [ -f "$page" ] || fail "the package lacks /usr/share/man/$language/man1/$program.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page of $program in $language: $warnings"
    zcat "$page" | grep -q "Tarnquill $version" || fail "manual page of $program in $language names another version"
  done
done
# The menu's and the software centre's texts in every language that has a
# catalogue of them: each text the English page has, in that language too.
desktop="$root/usr/share/applications/tarnquill.desktop"
metainfo="$root/usr/share/metainfo/app.tarnquill.tarnquill.metainfo.xml"
english=$(grep -cE '^ *<(summary|p|li|developer_name|caption)>' "$metainfo")
for catalogue in "$source_dir"/translations/desktop/*.po; do
  language=$(basename "$catalogue" .po)
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop entry has no $key in $language"
  done
  translated=$(grep -cE "^ *<(summary|p|li|developer_name|caption) xml:lang=\"$language\">" "$metainfo")
  [ "$translated" = "$english" ] || fail "the software-centre page has $translated of its $english texts in $language"
done
zcat "$root/usr/share/doc/tarnquill/changelog.gz" | head -1 | grep -q "^tarnquill ($version)" || fail "changelog version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/tarnquill/copyright" || fail "copyright file is not machine-readable"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/app.tarnquill.tarnquill.metainfo.xml" ||
  fail "metainfo names another version"

# The distribution's own checks.
checked=""
if command -v lintian >/dev/null; then
  report=$(lintian --allow-root "$deb" 2>&1 || true)
  echo "$report"
  if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors"; fi
  checked+=" lintian"
fi
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$root/usr/share/applications/tarnquill.desktop" 2>&1 || true)
  [ -z "$report" ] || fail "desktop-file-validate: $report"
  checked+=" desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/app.tarnquill.tarnquill.metainfo.xml" ||
    fail "appstreamcli reports problems"
  checked+=" appstreamcli"
fi
echo "package $deb checked:${checked:- (no distribution checkers installed)}"
