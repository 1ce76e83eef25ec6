#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Chromium plays a video to its end: bench/chromium_plays.sh VIDEO...
#
# Each video is played in Debian's Chromium (installed here with its driver
# library, playwright-core from the npm registry, into build-bench/work), in a
# page of its own, muted; the page reports when the video has ended, the time
# it reached, its frame size and the frames Chromium showed and dropped, or the
# media error it gave. Not part of the test command (it downloads a browser).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
mkdir -p "$work"
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed' ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends chromium >&2
player="$(realpath "$work")/player"
mkdir -p "$player"
[ -d "$player/node_modules/playwright-core" ] || (cd "$player" && npm install --silent playwright-core@1 >&2)
site="$player/site"
rm -rf "$site"
mkdir -p "$site"
names=()
for video in "$@"; do
  name="${#names[@]}-$(basename "$video")"
  cp "$video" "$site/$name"
  names+=("$name")
done
cat > "$player/play.js" <<'JS'
const { chromium } = require('playwright-core');
const path = require('path');
const site = process.argv[2], names = process.argv.slice(3);
(async () => {
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required']});
  let failed = 0;
  for (const name of names) {
    const page = await browser.newPage();
    await page.goto('file://' + site + '/');
    const result = await page.evaluate(async (url) => new Promise((done) => {
      const v = document.createElement('video');
      v.muted = true;
      document.body.appendChild(v);
      v.onended = () => done({ended: true, time: v.currentTime, duration: v.duration,
                              size: `${v.videoWidth}x${v.videoHeight}`,
                              frames: v.getVideoPlaybackQuality().totalVideoFrames,
                              dropped: v.getVideoPlaybackQuality().droppedVideoFrames});
      v.onerror = () => done({ended: false, error: v.error ? `${v.error.code} ${v.error.message}` : 'error'});
      v.src = url;
      v.play().catch((e) => done({ended: false, error: String(e)}));
    }), 'file://' + path.join(site, name));
    console.log(name, JSON.stringify(result));
    if (!result.ended || Math.abs(result.time - result.duration) > 0.1) failed = 1;
    await page.close();
  }
  await browser.close();
  process.exit(failed);
})();
JS
(cd "$player" && node play.js "$site" "${names[@]}")
