#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test program on an X server of its own (Xvfb) under a window
# manager (Openbox), as a desktop runs the window: requests such as the title
# bar's close come from the window manager.
#   tests/window/under_window_manager.sh PROGRAM [ARGUMENT...]
set -euo pipefail
if [ -z "${UNDER_X:-}" ]; then
  UNDER_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || { echo "the window manager did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb TARNQUILL_WINDOW_MANAGER=1 "$@"
