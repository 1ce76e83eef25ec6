// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_bus.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace tarnquill {

void notify_desktop(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    // A body may hold markup where the service reads it; a name in it is none.
    call << QString("Tarnquill") << 0u << QString("tarnquill") << summary << body.toHtmlEscaped() << QStringList()
         << QVariantMap{{"desktop-entry", QString("tarnquill")}} << -1;
    bus.asyncCall(call);
}

void show_taskbar_progress(double share) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage update =
        QDBusMessage::createSignal("/app/tarnquill/launcher", "com.canonical.Unity.LauncherEntry", "Update");
    update << QString("application://tarnquill.desktop")
           << QVariantMap{{"progress", std::max(share, 0.0)}, {"progress-visible", share >= 0}};
    bus.send(update);
}

}  // namespace tarnquill
