#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays videos to their end in a headless Chromium (Debian's chromium, not
# installed by the setup script: apt-get install chromium) and prints, for
# each, where it ended and the frames it decoded, or its error.
#   tools/play_in_chromium.sh VIDEO.mp4...
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 VIDEO.mp4..." >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=()
for video in "$@"; do
  n=${#files[@]}
  cp "$video" "$work/$n.mp4"
  files+=("'$n.mp4'")
done
cat >"$work/page.html" <<HTML
<!doctype html><html><body><script>
const files = [$(IFS=,; echo "${files[*]}")];
let i = 0;
function say(m) { console.log('PLAYED ' + m); }
function next() {
  if (i >= files.length) { say('all'); return; }
  const f = files[i++], v = document.createElement('video');
  v.muted = true;
  v.onended = () => {
    const q = v.getVideoPlaybackQuality();
    say(f + ': ended at ' + v.currentTime.toFixed(3) + ' s of ' + v.duration.toFixed(3) + ', ' +
        q.totalVideoFrames + ' frames decoded, ' + v.videoWidth + 'x' + v.videoHeight);
    next();
  };
  v.onerror = () => { say(f + ': error ' + v.error.code + ' ' + v.error.message); next(); };
  v.src = f;
  document.body.appendChild(v);
  v.play().catch(e => { say(f + ': ' + e); next(); });
}
next();
</script></body></html>
HTML
# Chromium won't start as root with its sandbox; anyone else keeps it.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
chromium --headless=new "${sandbox[@]}" --disable-gpu --autoplay-policy=no-user-gesture-required \
  --allow-file-access-from-files --remote-debugging-port=0 --enable-logging=stderr --v=0 \
  --no-first-run --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" "file://$work/page.html" >"$work/log" 2>&1 &
browser=$!
# Real time: the videos play at their own speed.
until grep -q 'PLAYED all' "$work/log" 2>/dev/null; do
  kill -0 "$browser" 2>/dev/null || break
  sleep 1
done
kill "$browser" 2>/dev/null || true
wait "$browser" 2>/dev/null || true
i=0
for video in "$@"; do
  grep -a "PLAYED $i.mp4:" "$work/log" | sed "s/.*PLAYED $i.mp4: \([^\"]*\)\".*/$(printf '%s' "$video" | sed 's/[\/&]/\\&/g'): \1/" || echo "$video: no end"
  i=$((i + 1))
done
