// SPDX-License-Identifier: GPL-3.0-or-later
// A batch as the window runs it: on a thread of its own, so the window
// moves, repaints and answers throughout, with a progress dialog over the
// window, the lines both programs print, and at the end the completion or
// warning box, and a desktop notification when the window is not the
// active one.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "slideshow/slideshow.hpp"

class QProgressDialog;
class QTimer;
class QWidget;

namespace tarnquill {

namespace messages {
class batch_lines;
class line_writer;
}  // namespace messages

// What a running batch asks of the desktop; tests put their own in.
struct batch_services {
    // The completion box, with OK and "Open Videos Folder", and more to say
    // below its text when `details` isn't empty; true when the user asked
    // to open the folder.
    std::function<bool(QWidget* parent, const QString& title, const QString& text, const QString& details)> inform;
    // A warning box: why the batch failed.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
    // Opens a folder (as a file URL) with the desktop's file manager.
    std::function<void(const QString& url)> open_url;
    // A desktop notification, for a batch that ended while the window was
    // not the active one.
    std::function<void(const QString& summary, const QString& body)> notify;
    // The batch's share done on the program's taskbar entry, 0 to 1; below
    // 0 hides it.
    std::function<void(double share)> show_progress;
};

class running_batch {
public:
    // Starts `request` on a thread of its own, with its progress dialog over
    // `window`. Once it has ended (made, failed or cancelled), its thread
    // joined and its box answered, `ended` is called on the GUI thread,
    // from the event loop: the batch may then be destroyed.
    running_batch(QWidget* window, batch_services services, batch_request request, std::function<void()> ended);
    running_batch(const running_batch&) = delete;
    running_batch& operator=(const running_batch&) = delete;
    // Stops the batch (the video in progress leaves no file) and joins its
    // thread.
    ~running_batch();

    // As Cancel does: the batch stops within a moment.
    void stop();

    // The folder the window's batches write into.
    static constexpr const char* output_folder = "videos";

private:
    class forwarder;
    void show_progress(const batch_progress& now);
    void show_time_left();
    void finish(std::exception_ptr failure);

    QPointer<QWidget> window_;
    batch_services services_;
    std::function<void()> ended_;
    // What queued calls from the batch's thread are delivered to: gone with
    // the batch, so calls still queued then are dropped.
    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<QProgressDialog> dialog_;
    std::unique_ptr<QTimer> ticker_;
    std::unique_ptr<messages::line_writer> lines_;
    std::unique_ptr<messages::batch_lines> batch_lines_;
    std::unique_ptr<forwarder> observer_;
    std::optional<batch_summary> made_;
    QString writing_;  // "Writing video 3 of 20"
    std::optional<double> seconds_left_;
    QElapsedTimer clock_;                // since the batch began
    std::int64_t left_reported_at_ = 0;  // ms on clock_
    int bar_ = 0;
    std::stop_source stop_;
    std::thread thread_;
};

// What the completion box adds: which videos are too large for phones and
// TVs, and what to choose instead; empty when there is nothing to say.
QString completion_details(const batch_summary& made);

}  // namespace tarnquill
