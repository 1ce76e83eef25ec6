// SPDX-License-Identifier: GPL-3.0-or-later
#include "running_batch.hpp"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

#include "failure_report.hpp"
#include "messages/batch_lines.hpp"
#include "messages/batch_messages.hpp"
#include "messages/line_writer.hpp"

namespace tarnquill {
namespace {

QString in_words(const char* text) { return QCoreApplication::translate("window", text); }

}  // namespace

// On the batch's thread: each report, copied, goes to the GUI thread as a
// queued call; none waits for the window.
class running_batch::forwarder : public batch_observer {
public:
    forwarder(running_batch& batch) : batch_(batch) {}

    void video_started(std::uint64_t index, std::uint64_t count, const std::string&) override {
        post([this, index, count] {
            batch_.writing_ =
                QCoreApplication::translate("window", "Writing video %L1 of %L2").arg(index + 1).arg(count);
            batch_.show_time_left();
        });
    }
    void progress(const batch_progress& now) override {
        post([this, now] { batch_.show_progress(now); });
    }
    void video_made(const made_video& video) override {
        post([this, video] { batch_.batch_lines_->video_made(video); });
    }
    void batch_ended(const batch_summary& made) override {
        post([this, made] {
            batch_.batch_lines_->batch_ended(made);
            batch_.made_ = made;
        });
    }

    template <typename Call>
    void post(Call call) {
        QMetaObject::invokeMethod(batch_.receiver_.get(), std::move(call), Qt::QueuedConnection);
    }

private:
    running_batch& batch_;
};

running_batch::running_batch(QWidget* window, batch_services services, batch_request request,
                             std::function<void()> ended)
    : window_(window),
      services_(std::move(services)),
      ended_(std::move(ended)),
      receiver_(std::make_unique<QObject>()),
      dialog_(std::make_unique<QProgressDialog>(window)),
      ticker_(std::make_unique<QTimer>()),
      lines_(std::make_unique<messages::line_writer>()),
      batch_lines_(std::make_unique<messages::batch_lines>(
          *lines_, in_words(QT_TRANSLATE_NOOP("window", "choose Full HD or 4K under Video size")).toStdString())),
      observer_(std::make_unique<forwarder>(*this)) {
    // Not modal: START is disabled while the batch runs, and a window that a
    // modal dialog blocks never hears the desktop's request to close it
    // (its title bar's close button). Cancel (Qt's own button, in Qt's
    // words) stops the batch.
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    dialog_->setLabel(label);  // the dialog's own
    dialog_->setLabelText(in_words(QT_TRANSLATE_NOOP("window", "Preparing…")));
    dialog_->setRange(0, 1000);
    dialog_->setWindowTitle("Tarnquill");
    // A batch that ends at once (no video, a bad count) shows no dialog.
    dialog_->setMinimumDuration(300);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, receiver_.get(), [this] { stop(); });
    // The time left counts down between reports, from the last estimate.
    QObject::connect(ticker_.get(), &QTimer::timeout, receiver_.get(), [this] { show_time_left(); });
    ticker_->start(1000);
    clock_.start();
    if (services_.show_progress) services_.show_progress(0);

    request.output_folder = output_folder;
    request.stop = stop_.get_token();
    thread_ = std::thread([this, request = std::move(request)] {
        std::exception_ptr failure;
        try {
            create_multiple_videos(request, *observer_);
        } catch (...) {
            failure = std::current_exception();
        }
        observer_->post([this, failure] { finish(failure); });
    });
}

running_batch::~running_batch() {
    stop();
    if (thread_.joinable()) thread_.join();
}

void running_batch::stop() { stop_.request_stop(); }

void running_batch::show_progress(const batch_progress& now) {
    const double within = now.total > 0 ? static_cast<double>(now.done) / static_cast<double>(now.total) : 0;
    const double share =
        (static_cast<double>(now.index) + within) / static_cast<double>(std::max<std::uint64_t>(now.count, 1));
    const int bar = std::max(bar_, static_cast<int>(std::min(share, 1.0) * 1000));
    if (bar != bar_ && services_.show_progress) services_.show_progress(bar / 1000.0);
    bar_ = bar;
    dialog_->setValue(bar_);
    seconds_left_ = now.seconds_left;
    left_reported_at_ = clock_.elapsed();
    show_time_left();
}

void running_batch::show_time_left() {
    if (writing_.isEmpty()) return;  // still "Preparing…"
    QString label = writing_;
    if (seconds_left_) {
        const double since = static_cast<double>(clock_.elapsed() - left_reported_at_) / 1000.0;
        label += "\n" + QString::fromStdString(messages::time_left_text(std::max(1.0, *seconds_left_ - since)));
    }
    dialog_->setLabelText(label);
}

void running_batch::finish(std::exception_ptr failure) {
    if (thread_.joinable()) thread_.join();
    // Unseen: the user is in another program (no window of ours, the
    // progress dialog included, is the active one); the desktop is told.
    const bool unseen = QApplication::activeWindow() == nullptr;
    const auto tell_if_unseen = [&](const QString& text) {
        if (unseen && services_.notify) services_.notify("Tarnquill", text);
    };
    ticker_->stop();
    dialog_->hide();  // not close(), which would count as Cancel
    if (services_.show_progress) services_.show_progress(-1);
    if (!failure) {
        const QString said = in_words(QT_TRANSLATE_NOOP("window", "Videos created and saved in the videos folder."));
        tell_if_unseen(said);
        if (services_.inform(window_, "Tarnquill", said, completion_details(made_ ? *made_ : batch_summary{})))
            services_.open_url(
                QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromLatin1(output_folder))).toString());
    } else {
        try {
            std::rethrow_exception(failure);
        } catch (const batch_cancelled&) {
            const QString said =
                in_words(QT_TRANSLATE_NOOP("window", "The batch was cancelled; the video in progress was not kept."));
            lines_->err(said.toStdString());
            tell_if_unseen(said);
        } catch (const std::exception& e) {
            tell_if_unseen(failure_sentence(e));
            report_failure(e, window_, services_.warn);
        }
    }
    if (window_) QMetaObject::invokeMethod(window_, ended_, Qt::QueuedConnection);
}

QString completion_details(const batch_summary& made) {
    // Videos too large for phones and TVs, and what to choose instead (a
    // chosen video size is the frame: it is never what to change).
    QStringList sizes;
    int large = 0;
    for (const made_video& v : made.videos) {
        if (v.plays_on_devices()) continue;
        ++large;
        const QString size = QString("%1x%2").arg(v.width).arg(v.height);
        if (!sizes.contains(size)) sizes.push_back(size);
    }
    if (large == 0) return {};
    QString listed = sizes.back();
    if (sizes.size() > 1)
        listed = QCoreApplication::translate("window", "%1 or %2", "the last two of a list of choices")
                     .arg(sizes.mid(0, sizes.size() - 1)
                              .join(QCoreApplication::translate("window", ", ", "between the items of a list")),
                          sizes.back());
    const auto count = static_cast<int>(made.videos.size());
    if (count == 1)
        return QCoreApplication::translate(
                   "window", "The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.")
            .arg(listed);
    if (large == count)
        //: Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.
        return QCoreApplication::translate("window",
                                           "All %Ln videos are %1: phones and TVs may not play them. Choose "
                                           "Full HD or 4K for those.",
                                           nullptr, large)
            .arg(listed);
    //: Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in
    //: Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).
    return QCoreApplication::translate("window",
                                       "%Ln of the %L1 videos are %2: phones and TVs may not play them. "
                                       "Choose Full HD or 4K for those.",
                                       nullptr, large)
        .arg(count)
        .arg(listed);
}

}  // namespace tarnquill
