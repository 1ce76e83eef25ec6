// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop hears of a batch, over the session bus, neither waiting
// for an answer: a notification (the freedesktop notification service),
// and the batch's share done on the program's taskbar entry (the
// LauncherEntry interface). Without a bus, a notification service or a
// taskbar that reads the entry, nothing happens.
#pragma once

#include <QString>

namespace tarnquill {

void notify_desktop(const QString& summary, const QString& body);

// 0 to 1; below 0 hides the bar.
void show_taskbar_progress(double share);

}  // namespace tarnquill
