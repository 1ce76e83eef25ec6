// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of a batch, over a session bus of the test's own
// (run under dbus-run-session): a notification service that records what
// it is sent, and a taskbar that listens to the program's entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVariantMap>

#include <filesystem>

#include "media_check.hpp"
#include "messages/language.hpp"
#include "window/desktop_bus.hpp"
#include "window/main_window.hpp"

using namespace tarnquill;
namespace fs = std::filesystem;

// The freedesktop notification service, as far as the program uses it.
class fake_notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList seen;  // "app|icon|summary|body|desktop-entry"
    QStringList capabilities{"body", "body-markup"};

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        seen << QStringList{app, icon, summary, body, hints.value("desktop-entry").toString()}.join('|');
        return static_cast<uint>(seen.size());
    }
};

// A taskbar reading the program's LauncherEntry.
class fake_taskbar : public QObject {
    Q_OBJECT
public:
    QStringList seen;  // "visible share" for each update of tarnquill.desktop's entry

public slots:
    void update(const QString& app, const QVariantMap& properties) {
        if (app != "application://tarnquill.desktop") return;
        seen << QString("%1 %2")
                    .arg(properties.value("progress-visible").toBool() ? "shown" : "hidden")
                    .arg(properties.value("progress").toDouble());
    }
};

namespace {

// The fake notification service on the session bus, for as long as it lives.
struct notification_service {
    fake_notifications notifications;
    bool registered = QDBusConnection::sessionBus().registerService("org.freedesktop.Notifications") &&
                      QDBusConnection::sessionBus().registerObject("/org/freedesktop/Notifications", &notifications,
                                                                   QDBusConnection::ExportAllSlots);
    ~notification_service() {
        QDBusConnection::sessionBus().unregisterObject("/org/freedesktop/Notifications");
        QDBusConnection::sessionBus().unregisterService("org.freedesktop.Notifications");
    }
};

struct window_with_folders {
    check::scratch_folder root;
    fs::path previous = fs::current_path();
    std::vector<QString> boxes;
    std::unique_ptr<main_window> w;
    window_with_folders() {
        fs::current_path(root.path);
        fs::create_directories(root / "images");
        fs::create_directories(root / "audio");
        window_services services = desktop_services();
        services.choose_folder = [this](QWidget*, const QString& title) {
            return QString::fromStdString(root / (title.contains("Images") ? "images" : "audio"));
        };
        services.inform = [this](QWidget*, const QString&, const QString& text, const QString&) {
            boxes.push_back(text);
            return false;
        };
        services.warn = [this](QWidget*, const QString&, const QString& text) { boxes.push_back(text); };
        w = lay_out_main_window(services);
        select_image_folder(*w);
        select_audio_folder(*w);
    }
    ~window_with_folders() {
        w.reset();
        fs::current_path(previous);
    }
    void run(const char* count) {
        w->entry_number_of_videos->setText(count);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        w->start_button->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->batch; }, 60000));
        ::testing::internal::GetCapturedStderr();
        ::testing::internal::GetCapturedStdout();
    }
};

}  // namespace

// The window is not the active one when the batch ends: the notification
// service is told, once a batch, naming the program; the taskbar entry
// shows the bar while the batch runs and hides it at the end.
TEST(DesktopBus, ABatchThatEndsUnseenNotifiesAndShowsOnTheTaskbar) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    notification_service service;
    ASSERT_TRUE(service.registered);
    fake_notifications& notifications = service.notifications;
    fake_taskbar taskbar;
    ASSERT_TRUE(QDBusConnection::sessionBus().connect("", "", "com.canonical.Unity.LauncherEntry", "Update", &taskbar,
                            SLOT(update(QString, QVariantMap))));

    window_with_folders f;
    f.run("0");
    f.run("2.5");
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifications.seen.size() == 2 && taskbar.seen.size() == 4; }, 10000));
    EXPECT_EQ(
        notifications.seen,
        (QStringList{"Tarnquill|tarnquill|Tarnquill|Videos created and saved in the videos folder.|tarnquill",
                     "Tarnquill|tarnquill|Tarnquill|The number of videos '2.5' is not a whole number|tarnquill"}));
    EXPECT_EQ(taskbar.seen, (QStringList{"shown 0", "hidden 0", "shown 0", "hidden 0"}));
    EXPECT_EQ(f.boxes.size(), 2u);
}

// A body is escaped where the service reads markup, and only there: a
// service without it would show "&amp;".
TEST(DesktopBus, TheBodyIsEscapedOnlyWhereMarkupIsRead) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    notification_service service;
    ASSERT_TRUE(service.registered);
    fake_notifications& notifications = service.notifications;
    const QString body = "Tom & <b>Jerry";
    notify_desktop("Tarnquill", body);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.seen.size() == 1; }, 10000));
    notifications.capabilities = QStringList{"body", "actions"};
    notify_desktop("Tarnquill", body);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.seen.size() == 2; }, 10000));
    EXPECT_EQ(notifications.seen, (QStringList{"Tarnquill|tarnquill|Tarnquill|Tom &amp; &lt;b&gt;Jerry|tarnquill",
                                               "Tarnquill|tarnquill|Tarnquill|Tom & <b>Jerry|tarnquill"}));
}

// Without a notification service on the bus, a batch ends as it always
// does: its box, nothing waiting.
TEST(DesktopBus, WithoutANotificationServiceNothingBreaks) {
    ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.Notifications"));
    window_with_folders f;
    f.run("0");
    EXPECT_EQ(f.boxes, std::vector<QString>{"Videos created and saved in the videos folder."});
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
    QApplication application(argc, argv);
    messages::use_users_language();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "desktop_bus_test.moc"
