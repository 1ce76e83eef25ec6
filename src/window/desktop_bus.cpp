// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_bus.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace tarnquill {

void notify_desktop(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    const QString service = "org.freedesktop.Notifications", path = "/org/freedesktop/Notifications";
    // The body is escaped only for a service that reads markup in it (a
    // name may hold "&" or "<"); any other shows the text as it is. The
    // service is asked each time: it may have been replaced since.
    const QDBusPendingCall asked =
        bus.asyncCall(QDBusMessage::createMethodCall(service, path, service, "GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(asked);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [=](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<QStringList> capabilities = *answered;
        if (capabilities.isError()) return;  // no service
        const bool markup = capabilities.value().contains("body-markup");
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, "Notify");
        call << QString("Tarnquill") << 0u << QString("tarnquill") << summary << (markup ? body.toHtmlEscaped() : body)
             << QStringList() << QVariantMap{{"desktop-entry", QString("tarnquill")}} << -1;
        QDBusConnection::sessionBus().asyncCall(call);
    });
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
