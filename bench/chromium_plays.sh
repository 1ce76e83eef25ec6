#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Chromium plays a video to its end: bench/chromium_plays.sh VIDEO...
#
# Each video is played in Debian's Chromium (installed here with its driver
# library, playwright-core from the npm registry, into build-bench/work), in a
# page of its own on a local server, muted; the page reports when the video
# has ended, the time it reached and its frame size, or the media error
# Chromium gave. Not part of the test command (it downloads a browser).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
mkdir -p "$work"
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed' ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends chromium >&2
player="$work/player"
mkdir -p "$player"
[ -d "$player/node_modules/playwright-core" ] || (cd "$player" && npm install --silent playwright-core@1 >&2)
site="$player/site"
rm -rf "$site"
mkdir -p "$site"
names=()
for video in "$@"; do
  cp "$video" "$site/"
  names+=("$(basename "$video")")
done
cat > "$player/play.js" <<'JS'
const { chromium } = require('playwright-core');
const http = require('http'), fs = require('fs'), path = require('path');
const site = process.argv[2], names = process.argv.slice(3);
const server = http.createServer((req, res) => {
  const file = path.join(site, decodeURIComponent(req.url.split('?')[0]));
  if (req.url === '/' || !fs.existsSync(file)) { res.writeHead(404); return res.end(); }
  const size = fs.statSync(file).size, range = req.headers.range;
  if (range) {
    const [a, b] = range.replace('bytes=', '').split('-');
    const start = Number(a), end = b ? Number(b) : size - 1;
    res.writeHead(206, {'Content-Type': 'video/mp4', 'Accept-Ranges': 'bytes',
                        'Content-Range': `bytes ${start}-${end}/${size}`, 'Content-Length': end - start + 1});
    return fs.createReadStream(file, {start, end}).pipe(res);
  }
  res.writeHead(200, {'Content-Type': 'video/mp4', 'Content-Length': size, 'Accept-Ranges': 'bytes'});
  fs.createReadStream(file).pipe(res);
});
server.listen(0, '127.0.0.1', async () => {
  const port = server.address().port;
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required']});
  let failed = 0;
  for (const name of names) {
    const page = await browser.newPage();
    await page.setContent('<video muted playsinline></video>');
    const result = await page.evaluate(async (url) => new Promise((done) => {
      const v = document.querySelector('video');
      v.onended = () => done({ended: true, time: v.currentTime, duration: v.duration,
                              size: `${v.videoWidth}x${v.videoHeight}`,
                              frames: v.getVideoPlaybackQuality ? v.getVideoPlaybackQuality().totalVideoFrames : -1});
      v.onerror = () => done({ended: false, error: v.error ? `${v.error.code} ${v.error.message}` : 'error'});
      v.src = url;
      v.play().catch((e) => done({ended: false, error: String(e)}));
    }), `http://127.0.0.1:${port}/${encodeURIComponent(name)}`);
    console.log(name, JSON.stringify(result));
    if (!result.ended || Math.abs(result.time - result.duration) > 0.1) failed = 1;
    await page.close();
  }
  await browser.close();
  server.close();
  process.exit(failed);
});
JS
(cd "$player" && node play.js "$site" "${names[@]}")
