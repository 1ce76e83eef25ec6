#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need.
# Idempotent: packages already present are skipped, and the package lists
# are only refreshed when something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libjpeg62-turbo-dev libzimg-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-league-spartan fonts-dejavu-core fonts-noto-cjk
  libgtest-dev dbus-daemon libopenh264-dev xvfb xauth openbox wmctrl
  lintian desktop-file-utils appstream locales po4a gettext
)
# Extra packages for one purpose: "bench" (the ffmpeg command line to compare
# against, TurboJPEG to judge pictures, jpegtran to cut photos) and "fuzz"
# (clang with libFuzzer).
for extra in "$@"; do
  case "$extra" in
    bench) packages+=(ffmpeg time libturbojpeg0-dev libjpeg-turbo-progs) ;;
    fuzz) packages+=(clang libclang-rt-dev) ;;
    *) echo "setup.sh: unknown extra '$extra'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
