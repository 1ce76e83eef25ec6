// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "media_check.hpp"
#include "messages/language.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/slideshow.hpp"
#include "window/stop_signals.hpp"

using namespace tarnquill;
using tarnquill::check::scratch_folder;
namespace fs = std::filesystem;

namespace {

// Services that never block: scripted folder answers, recorded messages and URLs.
struct fake_desktop {
    std::vector<QString> folder_answers;
    bool open_folder = false;  // the answer to the completion box
    std::vector<QString> titles_asked, messages, details, warnings, urls, notifications;
    std::vector<double> shares;  // the taskbar entry's progress
    window_services services() {
        window_services s;
        s.choose_folder = [this](QWidget*, const QString& title) {
            titles_asked.push_back(title);
            QString answer = folder_answers.empty() ? QString() : folder_answers.front();
            if (!folder_answers.empty()) folder_answers.erase(folder_answers.begin());
            return answer;
        };
        s.inform = [this](QWidget*, const QString& title, const QString& text, const QString& more) {
            messages.push_back(title + "|" + text);
            details.push_back(more);
            return open_folder;
        };
        s.warn = [this](QWidget*, const QString& title, const QString& text) {
            warnings.push_back(title + "|" + text);
        };
        s.open_url = [this](const QString& url) { urls.push_back(url); };
        s.notify = [this](const QString& summary, const QString& body) {
            notifications.push_back(summary + "|" + body);
        };
        s.show_progress = [this](double share) { shares.push_back(share); };
        return s;
    }
};

// The program started in another language, as a user starts it: LANGUAGE
// and LANG set, the catalogue put in place as the program does; English again
// afterwards.
struct in_language {
    in_language(const char* language, const char* locale) {
        qputenv("LANGUAGE", language);
        qputenv("LANG", locale);
        chosen = messages::use_users_language();
    }
    ~in_language() {
        qunsetenv("LANGUAGE");
        qputenv("LANG", "C.UTF-8");
        messages::use_users_language();
    }
    std::string chosen;
};

// 13 photos of one size and a short song: every plan succeeds.
void write_media(const std::string& images, const std::string& audio, int width, int height) {
    fs::create_directories(images);
    fs::create_directories(audio);
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(images + "/p" + std::to_string(i) + ".jpg", samples::photo_like_picture(width, height, i));
    samples::write_music(audio + "/a.mp3", {2, 22050, 1});
}

// Runs a test body with the working folder set to a scratch folder.
struct in_scratch_folder {
    scratch_folder root;
    fs::path previous = fs::current_path();
    in_scratch_folder() { fs::current_path(root.path); }
    ~in_scratch_folder() { fs::current_path(previous); }
};

// Presses START and runs the event loop until the batch it began (if any)
// has ended and its box was answered.
void press_start(main_window& w) {
    w.start_button->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.batch; }, 600000));
}

struct captured {
    std::string out, err;
};
template <typename Body>
captured capture(Body&& body) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    body();
    captured c;
    c.err = ::testing::internal::GetCapturedStderr();
    c.out = ::testing::internal::GetCapturedStdout();
    return c;
}

// The window shown, its folders chosen (photos and music written in `here`)
// and a count of 1000: a batch that runs until it is stopped.
std::unique_ptr<main_window> window_for_a_long_batch(const in_scratch_folder& here, fake_desktop& desktop,
                                                     const std::string& image_folder = "images",
                                                     const std::string& audio_folder = "audio") {
    const std::string images = here.root / image_folder, audio = here.root / audio_folder;
    write_media(images, audio, 640, 480);
    desktop.folder_answers = {QString::fromStdString(images), QString::fromStdString(audio)};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    select_audio_folder(*w);
    w->view->show();
    w->entry_number_of_videos->setText("1000");
    return w;
}

// What a stopped batch leaves in `folder`: at least `least` whole videos,
// numbered from 0 without a gap, each decoding cleanly, nothing temporary.
void expect_whole_videos_from_zero(const std::string& folder, std::size_t least) {
    const std::vector<std::string> made = check::folder_entries(folder);
    ASSERT_GE(made.size(), least);
    ASSERT_LT(made.size(), 1000u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(std::count(made.begin(), made.end(), "created_video_" + std::to_string(i) + ".mp4"), 1) << i;
        EXPECT_TRUE(check::decode_video(folder + "/" + made[i]).decoder_messages.empty()) << made[i];
    }
}

}  // namespace

TEST(Gradient, RowsMatchTheTable) {
    const QImage g = create_gradient(QColor(235, 235, 255), QColor(0, 8, 24), 600, 800);
    ASSERT_EQ(g.size(), QSize(600, 800));
    const std::pair<int, QColor> rows[] = {
        {0, {235, 235, 255}},   {1, {234, 234, 254}}, {100, {205, 206, 226}}, {200, {176, 178, 197}},
        {400, {117, 121, 139}}, {600, {58, 64, 81}},  {798, {0, 8, 24}},      {799, {0, 8, 24}},
    };
    for (const auto& [row, color] : rows) {
        for (int x : {0, 300, 599}) EXPECT_EQ(g.pixelColor(x, row), color) << "row " << row << " x " << x;
    }
    const QImage one = create_gradient(QColor(10, 20, 30), QColor(200, 200, 200), 3, 1);
    EXPECT_EQ(one.pixelColor(2, 0), QColor(10, 20, 30));
}

TEST(Window, ItemsSitWhereTheLayoutSays) {
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    EXPECT_EQ(w->view->windowTitle(), "Tarnquill");
    EXPECT_EQ(w->view->size(), QSize(600, 800));
    // What each item shows; where it sits is the code's one table (canvas_layout).
    struct expected_item {
        QString text;
        int points = 0;  // text items: font size, weight and colour
        bool bold = false;
        QColor color = QColor("white");
    };
    const expected_item table[] = {
        {""},  // the gradient
        {""},  // the logo, 96x96
        {"Quorlith", 16, true, QColor("#000818")},
        {"Tarnquill", 20, true},
        {"Image Folder", 18, true},
        {"Select the folder with images", 10},
        {"Select File"},
        {""},
        {"Audio Folder", 18, true},
        {"Select the folder with audio files", 10},
        {"Select File"},
        {""},
        {"Number of Videos", 18, true},
        {"Input number of videos to create", 10},
        {""},
        {"START"},
        {"Training"},
        {"Video size", 10},
        {""},
        {"Background", 10},
        {""},
        {"Transitions", 10},
        {""},
        {"Motion", 10},
        {""},
    };
    ASSERT_EQ(std::size(canvas_layout), std::size(table));
    ASSERT_EQ(w->items.size(), std::size(table));
    EXPECT_EQ(place_of(canvas_item::count_entry).y, 512.5);  // its top edge at 500, as the layout says
    EXPECT_EQ(w->items[1]->sceneBoundingRect().size(), QSizeF(96, 96));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(i + 1);
        const expected_item& e = table[i];
        const canvas_place& at = canvas_layout[i];
        const QRectF box = w->items[i]->sceneBoundingRect();
        QPointF centre = i == 0 ? box.topLeft() : box.center();
        // A choice's label ends where the layout says, beside its drop-down.
        for (const canvas_item label : {canvas_item::video_size_heading, canvas_item::background_heading,
                                        canvas_item::transition_heading, canvas_item::motion_heading})
            if (i == static_cast<std::size_t>(label)) centre.setX(box.right());
        EXPECT_NEAR(centre.x(), at.x, 1.0);
        EXPECT_NEAR(centre.y(), at.y, 1.0);
        if (at.width > 0) {
            EXPECT_DOUBLE_EQ(box.width(), at.width);
            EXPECT_DOUBLE_EQ(box.height(), at.height);
        }
        QString text;
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(w->items[i])) {
            text = t->text();
            EXPECT_EQ(t->font().pointSize(), e.points);
            EXPECT_EQ(t->font().bold(), e.bold);
            EXPECT_EQ(t->brush().color(), e.color);
            EXPECT_TRUE(t->font().family() == "Nexa" || t->font().family() == "League Spartan")
                << t->font().family().toStdString();
        }
        if (auto* p = dynamic_cast<QGraphicsProxyWidget*>(w->items[i])) {
            if (auto* b = qobject_cast<QPushButton*>(p->widget())) text = b->text();
            if (auto* l = qobject_cast<QLabel*>(p->widget())) text = l->text();
        }
        EXPECT_EQ(text, e.text);
    }
    // Drawn items stack in creation order; embedded widgets above all of them.
    const QList<QGraphicsItem*> stacked = w->scene->items(Qt::AscendingOrder);
    std::vector<QGraphicsItem*> drawn, widgets;
    for (QGraphicsItem* item : w->items) (item->isWidget() ? widgets : drawn).push_back(item);
    drawn.insert(drawn.end(), widgets.begin(), widgets.end());
    EXPECT_EQ(std::vector<QGraphicsItem*>(stacked.begin(), stacked.end()), drawn);
}

TEST(Window, LooksRightWhenGrabbedAndWhenEnlarged) {
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    w->view->show();
    w->view->resize(800, 1000);
    QApplication::processEvents();
    const QImage shot = w->view->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(800, 1000));
    // The gradient stays 600x800 at the top left.
    EXPECT_EQ(shot.pixelColor(5, 100), QColor(205, 206, 226));
    EXPECT_EQ(shot.pixelColor(5, 600), QColor(58, 64, 81));
    EXPECT_EQ(shot.pixelColor(595, 400), QColor(117, 121, 139));
    EXPECT_NE(shot.pixelColor(700, 400), QColor(117, 121, 139));
    // The "Quorlith" line has navy pixels; the headings and labels white ones.
    auto count_color = [&](QRect area, QColor color) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += shot.pixelColor(x, y) == color;
        return n;
    };
    EXPECT_GT(count_color(QRect(250, 175, 100, 20), QColor(0, 8, 24)), 20);
    EXPECT_GT(count_color(QRect(240, 212, 120, 26), QColor(255, 255, 255)), 20);
    EXPECT_GT(count_color(QRect(80, 290, 140, 20), QColor(255, 255, 255)), 20);
    EXPECT_EQ(shot.pixelColor(150, 375), QColor(255, 255, 255));  // empty folder label
}

// The video size choice sits between START and Training and moves nothing:
// with it hidden, every other pixel of the window is as it was.
TEST(Window, VideoSizeAndBackgroundChoicesMoveNothing) {
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    w->view->show();
    QApplication::processEvents();
    const std::vector<QGraphicsItem*> choices = {w->items[17], w->video_size->graphicsProxyWidget(), w->items[19],
                                                 w->background->graphicsProxyWidget()};
    QRectF added;
    for (QGraphicsItem* item : choices) added = added.united(item->sceneBoundingRect());
    added.adjust(-2, -2, 2, 2);
    // Clear of every item but the backdrop (item 1), which lies under all.
    for (std::size_t i = 1; i < 17; ++i)
        EXPECT_FALSE(w->items[i]->sceneBoundingRect().intersects(added)) << "item " << i + 1;
    const QImage with = w->view->grab().toImage();
    for (QGraphicsItem* item : choices) item->hide();
    QApplication::processEvents();
    const QImage without = w->view->grab().toImage();
    ASSERT_EQ(with.size(), without.size());
    int differ = 0, differ_outside = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            ++differ;
            differ_outside += !added.contains(x + 0.5, y + 0.5);
        }
    EXPECT_GT(differ, 100);  // the choices are drawn
    EXPECT_EQ(differ_outside, 0);
    // The photos' own size and black first; the choices last while the window does.
    EXPECT_EQ(w->video_size->currentIndex(), 0);
    EXPECT_EQ(w->video_size->count(), 4);
    EXPECT_EQ(w->video_size->itemText(2), "Vertical Full HD: Reels, Shorts, TikTok");
    EXPECT_TRUE(video_size_box(0).empty());
    EXPECT_EQ(video_size_box(1), (fit_box{1920, 1080}));
    EXPECT_EQ(video_size_box(2), (fit_box{1080, 1920}));
    EXPECT_EQ(video_size_box(3), (fit_box{3840, 2160}));
    EXPECT_EQ(w->background->currentIndex(), 0);
    EXPECT_EQ(w->background->count(), 2);
    EXPECT_EQ(w->background->itemText(1), "Blurred photo");
}

// Each drop-down's open list lies above every other widget of the canvas,
// and each of its items can be seen and clicked (the Video size list once
// opened under the Background drop-down, its 4K out of reach).
TEST(Window, OpenListsAreOnTopAndEveryItemCanBeClicked) {
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    w->view->show();
    QApplication::processEvents();
    for (QComboBox* choice : {w->video_size, w->background, w->transition, w->motion}) {
        SCOPED_TRACE(choice->accessibleName().toStdString());
        for (int i = 0; i < choice->count(); ++i) {
            choice->setCurrentIndex(0);  // opened from the first item, the list hangs below the drop-down
            choice->showPopup();
            QApplication::processEvents();
            QAbstractItemView* list = choice->view();
            QGraphicsProxyWidget* popup = list->window()->graphicsProxyWidget();
            ASSERT_NE(popup, nullptr);
            const QRect item = list->visualRect(list->model()->index(i, 0));
            const QPointF in_scene = popup->mapToScene(QPointF(list->viewport()->mapTo(list->window(), item.center())));
            // What is drawn there is the open list.
            QGraphicsItem* shown = w->scene->itemAt(in_scene, QTransform());
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown == popup || popup->isAncestorOf(shown)) << "item " << i << " is covered";
            QTest::mouseClick(w->view->viewport(), Qt::LeftButton, {}, w->view->mapFromScene(in_scene));
            QApplication::processEvents();
            EXPECT_EQ(choice->currentIndex(), i);
        }
    }
}

// Each choice's tooltip shows as a block no wider than the window, in the
// languages with the longest texts, not as one line across the screen.
TEST(Window, TooltipsAreWrappedToTheWindow) {
    for (const auto& [language, locale] : {std::pair{"de", "de_DE.UTF-8"}, std::pair{"pl", "pl_PL.UTF-8"}}) {
        SCOPED_TRACE(language);
        const in_language speaking(language, locale);
        fake_desktop desktop;
        auto w = lay_out_main_window(desktop.services());
        w->view->show();
        QApplication::processEvents();
        for (QComboBox* choice : {w->video_size, w->background, w->transition, w->motion}) {
            SCOPED_TRACE(choice->accessibleName().toStdString());
            QToolTip::showText(choice->mapToGlobal(QPoint(10, 10)), choice->toolTip(), choice);
            QWidget* tip = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
            ASSERT_NE(tip, nullptr);
            EXPECT_LE(tip->width(), canvas_width);
            EXPECT_GT(tip->height(), 2 * tip->fontMetrics().height()) << "one line";
            QToolTip::hideText();
        }
    }
}

TEST(Window, FolderLabelsShowTheLastPartOfThePath) {
    fake_desktop desktop;
    desktop.folder_answers = {
        "/home/ana/Pictures/Holiday", "", "/", "/music/Lieder für dich", "/music/abc/", "/x//y/./"};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    EXPECT_EQ(w->image_label->text(), "Holiday");
    select_image_folder(*w);  // cancelled: the earlier choice stays
    EXPECT_EQ(w->image_label->text(), "Holiday");
    EXPECT_EQ(w->image_folder, "/home/ana/Pictures/Holiday");
    select_image_folder(*w);  // the root folder
    EXPECT_EQ(w->image_label->text(), "");
    EXPECT_EQ(w->image_folder, "/");
    select_audio_folder(*w);
    EXPECT_EQ(w->audio_label->text(), "Lieder für dich");
    // Typed in the dialog with a trailing "/", or other slack: cleaned as a
    // dropped folder is.
    select_audio_folder(*w);
    EXPECT_EQ(w->audio_label->text(), "abc");
    EXPECT_EQ(w->audio_folder, "/music/abc");
    select_audio_folder(*w);
    EXPECT_EQ(w->audio_label->text(), "y");
    EXPECT_EQ(w->audio_folder, "/x/y");
    EXPECT_EQ(desktop.titles_asked, (std::vector<QString>{"Select Folder with Images", "Select Folder with Images",
                                                          "Select Folder with Images", "Select Folder with Audio",
                                                          "Select Folder with Audio", "Select Folder with Audio"}));
}

TEST(Window, StartRunsTheBatchAndReportsFailures) {
    in_scratch_folder here;
    const std::string images = here.root / "Fotos", audio = here.root / "Musik";
    // Large enough that a video takes a while: Cancel lands in the second.
    write_media(images, audio, 320, 240);

    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    // No folders yet: a failure on stderr, and no output folder.
    w->entry_number_of_videos->setText("1");
    captured c = capture([&] { press_start(*w); });
    EXPECT_NE(c.err.find("choose the image folder"), std::string::npos);
    EXPECT_FALSE(fs::exists("videos"));
    // The same line in a warning box, for a desktop launch that hides stderr.
    ASSERT_EQ(desktop.warnings.size(), 1u);
    // In the box as a sentence, its first letter a capital.
    EXPECT_EQ(desktop.warnings[0].toStdString(), "Tarnquill|C" + c.err.substr(1, c.err.size() - 2));
    desktop.warnings.clear();

    desktop.folder_answers = {QString::fromStdString(images), QString::fromStdString(audio)};
    select_image_folder(*w);
    select_audio_folder(*w);
    for (const char* count : {"0", "1"}) {
        w->entry_number_of_videos->setText(count);
        c = capture([&] { press_start(*w); });
        EXPECT_EQ(c.out, "Videos created.\n");
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0], "Tarnquill|Videos created and saved in the videos folder.");
        desktop.messages.clear();
    }
    EXPECT_EQ(check::folder_entries("videos"), std::vector<std::string>{"created_video_0.mp4"});

    // A bad count: reported, no message, and the window is as it was.
    w->entry_number_of_videos->setText("2.5");
    c = capture([&] { press_start(*w); });
    EXPECT_NE(c.err.find("not a whole number"), std::string::npos);
    EXPECT_EQ(c.out, "");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.warnings, std::vector<QString>{"Tarnquill|The number of videos '2.5' is not a whole number"});
    desktop.warnings.clear();
    EXPECT_EQ(w->entry_number_of_videos->text(), "2.5");
    EXPECT_EQ(w->image_label->text(), "Fotos");

    // Cancel in the progress dialog once the first video is in place: the
    // batch stops, the videos finished stay whole, the one in progress
    // leaves nothing, and no box says anything.
    w->entry_number_of_videos->setText("1000");
    fs::remove_all("videos");
    QTimer poll;
    bool cancelled = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = w->view->findChild<QProgressDialog*>();
        if (dialog && !cancelled && fs::exists("videos/created_video_0.mp4")) {
            dialog->findChild<QPushButton*>()->click();  // Cancel
            cancelled = true;
        }
    });
    poll.start(0);
    c = capture([&] { press_start(*w); });
    poll.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_NE(c.err.find("cancelled"), std::string::npos);
    EXPECT_EQ(c.out, "");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(desktop.warnings.empty());  // a cancel is no failure
    expect_whole_videos_from_zero("videos", 1);
}

// One bar covers the whole batch and only moves forward, in the dialog and
// on the taskbar entry: "Writing video 2 of 3" above it, never a bar that
// fills again for every video.
TEST(Window, ProgressBarCoversTheWholeBatch) {
    in_scratch_folder here;
    const std::string images = here.root / "Fotos", audio = here.root / "Musik";
    write_media(images, audio, 320, 240);
    fake_desktop desktop;
    desktop.folder_answers = {QString::fromStdString(images), QString::fromStdString(audio)};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    select_audio_folder(*w);
    w->entry_number_of_videos->setText("3");
    std::vector<int> values;
    QStringList labels;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = w->view->findChild<QProgressDialog*>()) {
            values.push_back(dialog->value());
            const QString above = dialog->labelText().section('\n', 0, 0);
            if (above.startsWith("Writing") && !labels.contains(above)) labels.push_back(above);
        }
    });
    poll.start(0);
    const captured c = capture([&] { press_start(*w); });
    poll.stop();
    EXPECT_EQ(c.out, "Videos created.\n");
    // Reports reach the dialog as they come, so a quick video's label may
    // be passed over between two looks; those seen come in order.
    ASSERT_FALSE(labels.isEmpty());
    QStringList in_order = {"Writing video 1 of 3", "Writing video 2 of 3", "Writing video 3 of 3"};
    for (const QString& label : labels) {
        while (!in_order.isEmpty() && in_order.front() != label) in_order.pop_front();
        EXPECT_FALSE(in_order.isEmpty()) << label.toStdString();
    }
    ASSERT_GT(values.size(), 3u);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]) << i;
    EXPECT_EQ(values.back(), 1000);
    // Every step of the bar reaches the taskbar entry, which is hidden at the end.
    ASSERT_GT(desktop.shares.size(), 3u);
    EXPECT_EQ(desktop.shares.front(), 0);
    for (std::size_t i = 1; i + 1 < desktop.shares.size(); ++i) EXPECT_GT(desktop.shares[i], desktop.shares[i - 1]);
    EXPECT_EQ(desktop.shares[desktop.shares.size() - 2], 1);
    EXPECT_EQ(desktop.shares.back(), -1);
}

// While a batch runs, the window answers at once: a timer on the GUI thread
// fires on time throughout, and START returns before the first video.
// Closing the window stops the batch first: the video in progress leaves
// nothing, the batch's thread is gone, then the window closes.
TEST(Window, AnswersWhileABatchRunsAndClosesItCleanly) {
    in_scratch_folder here;
    fake_desktop desktop;
    auto w = window_for_a_long_batch(here, desktop, "Fotos", "Musik");

    QElapsedTimer clock;
    std::vector<qint64> ticks;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.push_back(clock.elapsed()); });
    clock.start();
    ticker.start(20);
    capture([&] {
        w->start_button->click();
        EXPECT_LT(clock.elapsed(), 500);  // START returns at once
        EXPECT_FALSE(w->start_button->isEnabled());
        // Half a second of the batch at least, however quick its videos are.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return fs::exists("videos/created_video_1.mp4") && clock.elapsed() > 500; }, 300000));
        ticker.stop();
        w->view->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->batch && !w->view->isVisible(); }, 60000));
    });
    ASSERT_GT(ticks.size(), 10u);
    qint64 longest = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) longest = std::max(longest, ticks[i] - ticks[i - 1]);
    EXPECT_LT(longest, 250) << "the event loop stood still for " << longest << " ms";
    EXPECT_FALSE(w->view->isVisible());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(desktop.warnings.empty());
    expect_whole_videos_from_zero("videos", 2);
}

// Under a window manager, the title bar's close (the desktop's request,
// here sent as wmctrl sends it) stops a running batch, with its progress
// dialog open, and the window closes once it has ended. Runs under Xvfb
// with a window manager (tests/window/under_window_manager.sh).
TEST(WindowSystem, TheTitleBarsCloseStopsTheBatch) {
    if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("TARNQUILL_WINDOW_MANAGER"))
        GTEST_SKIP() << "needs X and a window manager";
    in_scratch_folder here;
    fake_desktop desktop;
    auto w = window_for_a_long_batch(here, desktop);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->view.get()));
    capture([&] {
        w->start_button->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists("videos/created_video_1.mp4"); }, 300000));
        auto* progress = w->view->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 10000));
        const std::string close = "wmctrl -i -c " + std::to_string(w->view->winId());
        ASSERT_EQ(std::system(close.c_str()), 0) << close;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->batch && !w->view->isVisible(); }, 60000));
    });
    EXPECT_TRUE(desktop.warnings.empty());
    expect_whole_videos_from_zero("videos", 2);
}

// SIGTERM (a logout, a service manager), SIGINT, SIGHUP and SIGQUIT stop a
// running batch as Cancel does, leaving whole videos only; then the event
// loop ends, and the program ends by the signal (tests/scripts/run_test.sh).
TEST(Window, SignalsStopTheBatchAsCancelDoes) {
    in_scratch_folder here;
    fake_desktop desktop;
    auto w = window_for_a_long_batch(here, desktop);
    int heard = 0;
    const stop_signals from_outside([&](int signal) {
        heard = signal;
        stop_for_signal(*w);
    });
    capture([&] {
        w->start_button->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists("videos/created_video_1.mp4"); }, 300000));
        kill(getpid(), SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->batch; }, 60000));
    });
    EXPECT_EQ(heard, SIGTERM);
    EXPECT_EQ(from_outside.first(), SIGTERM);
    EXPECT_TRUE(desktop.warnings.empty());
    expect_whole_videos_from_zero("videos", 2);
}

// A batch that ends while the window is not the active one says so on the
// desktop, whether it made its videos, failed or was cancelled; under the
// user's eyes, the box is enough.
TEST(Window, ABatchThatEndsUnseenSaysSo) {
    in_scratch_folder here;
    fs::create_directories(here.root / "images");
    fs::create_directories(here.root / "audio");
    fake_desktop desktop;
    desktop.folder_answers = {QString::fromStdString(here.root / "images"),
                              QString::fromStdString(here.root / "audio")};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    select_audio_folder(*w);
    for (const char* count : {"0", "2.5"}) {
        w->entry_number_of_videos->setText(count);
        capture([&] { press_start(*w); });
    }
    EXPECT_EQ(desktop.notifications,
              (std::vector<QString>{"Tarnquill|Videos created and saved in the videos folder.",
                                    "Tarnquill|The number of videos '2.5' is not a whole number"}));
    desktop.notifications.clear();
    w->view->show();
    w->view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->view.get()));
    w->entry_number_of_videos->setText("0");
    capture([&] { press_start(*w); });
    EXPECT_TRUE(desktop.notifications.empty());
    EXPECT_EQ(desktop.messages.size(), 2u);
}

// A name is shown as it is named, never read as markup: a folder called
// "<h1>Holiday" in its label, "<b>few" in the boxes and the progress window.
TEST(Window, NamesAreShownAsTheyAreNamed) {
    fake_desktop desktop;
    desktop.folder_answers = {"/home/ana/<h1>Holiday"};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    EXPECT_EQ(w->image_label->text(), "<h1>Holiday");
    EXPECT_EQ(w->image_label->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->audio_label->textFormat(), Qt::PlainText);

    const window_services real = desktop_services();
    std::vector<Qt::TextFormat> formats;
    const auto answer = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            formats.push_back(box->textFormat());
            box->button(QMessageBox::Ok)->click();
        });
    };
    answer();
    real.warn(nullptr, "Tarnquill", "The image folder '<b>few' has 2 \".jpg\" photos");
    answer();
    real.inform(nullptr, "Tarnquill", "<b>few", "");
    EXPECT_EQ(formats, (std::vector<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));

    batch_request request;
    request.image_folder = "/nowhere/<b>few";
    request.count_text = "0";
    running_batch batch(w->view.get(), desktop.services(), request, [] {});
    auto* dialog = w->view->findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    for (const QLabel* label : dialog->findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(Window, TrainingOpensTheFixedAddress) {
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    w->training_button->click();
    ASSERT_EQ(desktop.urls.size(), 1u);
    EXPECT_EQ(desktop.urls[0], QString(training_url));
    EXPECT_TRUE(desktop.urls[0].startsWith("https://"));
}

TEST(Window, StartUpFailsWithoutItsLogo) {
    in_scratch_folder here;
    fake_desktop desktop;
    window_services services = desktop.services();
    services.logo = "assets/missing-logo.png";
    try {
        lay_out_main_window(services);
        FAIL() << "a window without its logo";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(here.root.path + "/assets/missing-logo.png"), std::string::npos)
            << e.what();
    }
    // The real logo is inside the program, whatever the working folder.
    EXPECT_EQ(resource_path("assets/velkoran-transparent.png"), ":/assets/velkoran-transparent.png");
    EXPECT_EQ(resource_path("assets/other.png"), QString::fromStdString(here.root.path + "/assets/other.png"));
}

// After a batch, the box can open the videos folder in the file manager.
TEST(Window, CompletionBoxCanOpenTheVideosFolder) {
    in_scratch_folder here;
    fs::create_directories(here.root / "images");
    fs::create_directories(here.root / "audio");
    fake_desktop desktop;
    desktop.open_folder = true;
    desktop.folder_answers = {QString::fromStdString(here.root / "images"),
                              QString::fromStdString(here.root / "audio")};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    select_audio_folder(*w);
    w->entry_number_of_videos->setText("0");
    capture([&] { press_start(*w); });
    EXPECT_EQ(desktop.messages, std::vector<QString>{"Tarnquill|Videos created and saved in the videos folder."});
    EXPECT_EQ(desktop.urls,
              std::vector<QString>{QUrl::fromLocalFile(QString::fromStdString(here.root / "videos")).toString()});
}

namespace {

// A finished video's facts, as the batch gives them.
made_video video_of(int width, int height) {
    made_video v;
    v.name = "created_video_0.mp4";
    v.width = width;
    v.height = height;
    v.level = h264_level(width, height, 24);
    return v;
}

// Wide and tall strips of photos: any plan draws both, for a 4032x4032 frame
// at their own size (beyond level 5.1), 1920x1080 at Full HD.
void write_strips(const std::string& folder) {
    fs::create_directories(folder);
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(folder + "/p" + std::to_string(i) + ".jpg",
                            samples::flat_picture(i % 2 ? 4032 : 16, i % 2 ? 16 : 4032, 30, 60, 90));
}

}  // namespace

// Videos too large for phones and TVs: the completion box says which and
// what to choose instead (the same facts go to standard error); a batch at
// Full HD says nothing more.
TEST(Window, CompletionBoxWarnsOfVideosTooLargeToPlay) {
    in_scratch_folder here;
    write_strips(here.root / "strips");
    fs::create_directories(here.root / "music");
    samples::write_music(here.root / "music/a.mp3", {1, 22050, 1});
    fake_desktop desktop;
    desktop.folder_answers = {QString::fromStdString(here.root / "strips"),
                              QString::fromStdString(here.root / "music")};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    select_audio_folder(*w);
    w->entry_number_of_videos->setText("1");
    captured c = capture([&] { press_start(*w); });
    ASSERT_EQ(desktop.details.size(), 1u);
    EXPECT_EQ(desktop.details[0],
              "The video is 4032x4032: phones and TVs may not play it. Choose Full HD or 4K for it.");
    EXPECT_NE(c.err.find("created_video_0.mp4: the frame is 4032x4032"), std::string::npos) << c.err;

    w->video_size->setCurrentIndex(1);
    c = capture([&] { press_start(*w); });
    ASSERT_EQ(desktop.details.size(), 2u);
    EXPECT_EQ(desktop.details[1], "");
    EXPECT_EQ(c.err.find("the frame is"), std::string::npos) << c.err;
    EXPECT_EQ(check::decode_video("videos/created_video_0.mp4").width, 1920);

    // Some of several, of more than one size.
    batch_summary made;
    made.videos = {video_of(4032, 4032), video_of(1920, 1080), video_of(4032, 3024)};
    EXPECT_EQ(completion_details(made),
              "2 of the 3 videos are 4032x4032 or 4032x3024: phones and TVs may not play "
              "them. Choose Full HD or 4K for those.");
    made.videos.pop_back();
    made.videos.push_back(video_of(1920, 1080));
    EXPECT_EQ(completion_details(made),
              "1 of the 3 videos is 4032x4032: phones and TVs may not play it. Choose Full "
              "HD or 4K for it.");
    made.videos = {video_of(4032, 4032), video_of(4032, 4032)};
    EXPECT_EQ(completion_details(made),
              "All 2 videos are 4032x4032: phones and TVs may not play them. Choose Full HD "
              "or 4K for those.");
}

// The window's choices reach the batch: Vertical Full HD with Blurred photo
// makes 1080x1920 videos of landscape photos, the space around each photo
// filled, with Crossfade and Pan and zoom; the completion box has nothing
// more to say (the chosen size is what the user wants, never advice to
// change).
TEST(Window, VideoSizeBackgroundTransitionAndMotionReachTheBatch) {
    in_scratch_folder here;
    fs::create_directories(here.root / "wide");
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(here.root / ("wide/p" + std::to_string(i) + ".jpg"),
                            samples::photo_like_picture(160, 120, static_cast<std::uint32_t>(i)));
    fs::create_directories(here.root / "music");
    samples::write_music(here.root / "music/a.mp3", {1, 22050, 1});
    fake_desktop desktop;
    desktop.folder_answers = {QString::fromStdString(here.root / "wide"), QString::fromStdString(here.root / "music")};
    auto w = lay_out_main_window(desktop.services());
    select_image_folder(*w);
    select_audio_folder(*w);
    w->entry_number_of_videos->setText("1");
    w->video_size->setCurrentIndex(2);
    w->background->setCurrentIndex(1);
    w->transition->setCurrentIndex(1);
    w->motion->setCurrentIndex(1);
    capture([&] { press_start(*w); });
    ASSERT_EQ(desktop.details, std::vector<QString>{""});
    const check::decoded_video v = check::decode_video("videos/created_video_0.mp4");
    EXPECT_EQ(v.width, 1080);
    EXPECT_EQ(v.height, 1920);
    // The video fades in from black over its first twelve frames; on the
    // first photo's own, above the photo (rows 554 to 1363), not black.
    EXPECT_EQ(check::pixel_at(v.distinct_frames.at(0).get(), 540, 200).y, 16);
    EXPECT_GT(check::pixel_at(v.distinct_frames.at(12).get(), 540, 200).y, 40);
    EXPECT_NE(std::count(v.frame_types.begin(), v.frame_types.end(), 'B'), 0);
    EXPECT_EQ(background_of(0), frame_background::black);
    EXPECT_EQ(background_of(1), frame_background::blurred_photo);
    EXPECT_EQ(transition_of(0), photo_transition::cut);
    EXPECT_EQ(transition_of(1), photo_transition::crossfade);
    EXPECT_EQ(motion_of(0), photo_motion::none);
    EXPECT_EQ(motion_of(1), photo_motion::pan_zoom);
    // A photo's frames move: no two of its own in a row are the same.
    EXPECT_GT(v.distinct_frames.size(), v.frame_hashes.size() / 2);
}

// START is flat "#35CDFF" with the default text colour, and still shows when
// it is pressed and when it has the focus.
TEST(Window, StartIsFlatBlueAndShowsItsStates) {
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    w->view->show();
    QApplication::processEvents();
    auto shot = [&] { return w->start_button->grab().toImage(); };
    const QImage plain = shot();
    int blue = 0;
    for (int x = 4; x < 146; ++x)
        for (int y : {4, 20}) blue += plain.pixelColor(x, y) == QColor("#35CDFF");
    EXPECT_EQ(blue, 2 * 142);  // flat: no gradient anywhere along the edges
    EXPECT_EQ(w->start_button->palette().color(QPalette::ButtonText),
              QApplication::palette().color(QPalette::ButtonText));
    w->start_button->setDown(true);
    EXPECT_NE(shot().pixelColor(10, 12), QColor("#35CDFF"));
    w->start_button->setDown(false);
    w->view->activateWindow();
    w->start_button->setFocus();
    QApplication::processEvents();
    EXPECT_NE(shot().pixelColor(1, 12), plain.pixelColor(1, 12));
}

// A folder dropped on the left half is the image folder, on the right half
// the audio folder; files and several items are refused.
TEST(Window, FoldersCanBeDropped) {
    scratch_folder root;
    fs::create_directories(root / "Beach Photos");
    fs::create_directories(root / "Songs");
    std::ofstream(root / "song.mp3") << "x";
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    w->view->show();
    QApplication::processEvents();
    auto drop = [&](const QList<QUrl>& urls, QPointF at) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint point = w->view->mapFromScene(at);
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->view->viewport(), &enter);
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->view->viewport(), &dropped);
        EXPECT_EQ(enter.isAccepted(), dropped.isAccepted());
        return dropped.isAccepted();
    };
    const QUrl photos = QUrl::fromLocalFile(QString::fromStdString(root / "Beach Photos"));
    const QUrl songs = QUrl::fromLocalFile(QString::fromStdString(root / "Songs") + "/");
    EXPECT_TRUE(drop({photos}, {120, 500}));
    EXPECT_TRUE(drop({songs}, {480, 200}));
    EXPECT_EQ(w->image_label->text(), "Beach Photos");
    EXPECT_EQ(w->image_folder, root / "Beach Photos");
    EXPECT_EQ(w->audio_label->text(), "Songs");
    EXPECT_EQ(w->audio_folder, root / "Songs");
    EXPECT_FALSE(drop({QUrl::fromLocalFile(QString::fromStdString(root / "song.mp3"))}, {480, 200}));
    EXPECT_FALSE(drop({photos, songs}, {120, 200}));
    EXPECT_FALSE(drop({QUrl("https://example.com/photos/")}, {120, 200}));
    EXPECT_EQ(w->image_folder, root / "Beach Photos");
    EXPECT_EQ(w->audio_folder, root / "Songs");
    EXPECT_TRUE(desktop.titles_asked.empty());
}

// Tab moves through the controls in the order of the layout, Enter in the
// count presses START, and every control has a name for screen readers.
TEST(Window, KeyboardAndScreenReaders) {
    fake_desktop desktop;
    auto w = lay_out_main_window(desktop.services());
    w->view->show();
    w->view->activateWindow();
    QApplication::setActiveWindow(w->view.get());
    QApplication::processEvents();
    const std::vector<QWidget*> order = {w->image_button, w->audio_button, w->entry_number_of_videos,
                                         w->start_button, w->video_size,   w->background,
                                         w->transition,   w->motion,       w->training_button};
    // Embedded in the canvas, a control has the focus when its proxy is the
    // scene's focus item.
    w->image_button->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w->scene->focusItem(), w->image_button->graphicsProxyWidget());
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w->scene->focusItem(), order[i]->graphicsProxyWidget()) << i;
    }
    for (auto [widget, name] : {std::pair<QWidget*, const char*>{w->image_button, "Select image folder"},
                                {w->audio_button, "Select audio folder"},
                                {w->image_label, "Image folder"},
                                {w->audio_label, "Audio folder"},
                                {w->entry_number_of_videos, "Number of videos"},
                                {w->start_button, "Start"},
                                {w->video_size, "Video size"},
                                {w->background, "Background"},
                                {w->transition, "Transitions"},
                                {w->motion, "Motion"},
                                {w->training_button, "Training"}})
        EXPECT_EQ(widget->accessibleName(), name);
    // The arrow keys change the video size and the background, as on any drop-down.
    w->video_size->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->video_size, Qt::Key_Down);
    EXPECT_EQ(w->video_size->currentIndex(), 1);
    QTest::keyClick(w->video_size, Qt::Key_Down);
    QTest::keyClick(w->video_size, Qt::Key_Up);
    EXPECT_EQ(w->video_size->currentIndex(), 1);
    w->background->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->background, Qt::Key_Down);
    EXPECT_EQ(w->background->currentIndex(), 1);
    w->transition->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->transition, Qt::Key_Down);
    EXPECT_EQ(w->transition->currentIndex(), 1);
    w->motion->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->motion, Qt::Key_Down);
    EXPECT_EQ(w->motion->currentIndex(), 1);
    w->entry_number_of_videos->setFocus();
    capture([&] { QTest::keyClick(w->entry_number_of_videos, Qt::Key_Return); });
    ASSERT_EQ(desktop.warnings.size(), 1u);  // START ran: no folders chosen yet
    EXPECT_NE(desktop.warnings[0].indexOf("Choose the image folder"), -1);
}

namespace {

QWidget* widget_named(const QString& accessible_name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && widget->accessibleName() == accessible_name) return widget;
    return nullptr;
}

// Types a path into the folder dialog that is open, and chooses it.
bool choose_in_dialog(const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return false;
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) return false;
    // Pasted, as typing it a key at a time races the dialog's own completion
    // (which rewrites the entry as the list's selection follows each key).
    QGuiApplication::clipboard()->setText(QString::fromStdString(path));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();  // the path completer
    if (name->text() != QString::fromStdString(path)) return false;
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    QPushButton* choose = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (choose)
        choose->click();
    else
        QTest::keyClick(name, Qt::Key_Return);
    return true;
}

// The message box that is open: its title, icon and text; then OK.
bool answer_box(QString& seen) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return false;
    seen = box->windowTitle() + "|" + (box->icon() == QMessageBox::Warning ? "warning" : "information") + "|" +
           box->text() + (box->informativeText().isEmpty() ? "" : "|" + box->informativeText());
    box->button(QMessageBox::Ok)->click();
    return true;
}

// Clicks later, from the event loop, since a click may open a dialog that
// runs an event loop of its own.
void click_soon(const QString& accessible_name) {
    QTimer::singleShot(0, [accessible_name] {
        if (auto* button = qobject_cast<QPushButton*>(widget_named(accessible_name))) button->click();
    });
}

}  // namespace

// The program as it starts, with the desktop's own folder dialogs and
// message boxes: folders chosen by typing their paths, a batch that ends in
// the completion box, and one that fails with a warning box.
TEST(Window, RealProgramWithRealDialogs) {
    in_scratch_folder here;
    const std::string images = here.root / "Fotos", audio = here.root / "Musik", empty = here.root / "No Photos";
    for (const std::string& folder : {images, audio, empty}) fs::create_directories(folder);
    write_strips(images);
    samples::write_music(audio + "/a.mp3", {2, 22050, 1});

    QString completion, vertical_completion, warning;
    check::decoded_video full_hd;
    auto label_is = [](const char* name, const char* text) {
        auto* label = qobject_cast<QLabel*>(widget_named(name));
        return label && label->text() == text;
    };
    struct step {
        std::function<bool()> done;  // true once the step has happened
    };
    const std::vector<step> script = {
        {[] { return widget_named("Select image folder") && (click_soon("Select image folder"), true); }},
        {[&] { return choose_in_dialog(images); }},
        {[&] { return label_is("Image folder", "Fotos") && (click_soon("Select audio folder"), true); }},
        {[&] { return choose_in_dialog(audio); }},
        {[&] {
            if (!label_is("Audio folder", "Musik")) return false;
            QTest::keyClicks(widget_named("Number of videos"), "1");
            // Full HD, chosen with the keyboard.
            QWidget* size = widget_named("Video size");
            size->setFocus(Qt::TabFocusReason);
            QTest::keyClick(size, Qt::Key_Down);
            click_soon("Start");
            return true;
        }},
        {[&] { return answer_box(completion); }},
        {[&] {
            if (!fs::exists("videos/created_video_0.mp4")) return false;
            full_hd = check::decode_video("videos/created_video_0.mp4");
            // Vertical Full HD, the next choice down.
            QWidget* size = widget_named("Video size");
            size->setFocus(Qt::TabFocusReason);
            QTest::keyClick(size, Qt::Key_Down);
            click_soon("Start");
            return true;
        }},
        {[&] { return answer_box(vertical_completion); }},
        {[&] { return click_soon("Select image folder"), true; }},
        {[&] { return choose_in_dialog(empty); }},
        {[&] { return label_is("Image folder", "No Photos") && (click_soon("Start"), true); }},
        {[&] { return answer_box(warning); }},
        {[&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowTitle() == "Tarnquill" && qobject_cast<QGraphicsView*>(top)) top->close();
            return true;
        }},
    };
    std::size_t next = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next < script.size() && script[next].done()) ++next;
    });
    driver.start(20);
    QTimer::singleShot(120000, [] { QApplication::closeAllWindows(); });  // a stuck dialog fails the test
    captured c = capture([&] {
        QApplication& application = *qApp;
        EXPECT_EQ(build_main_window(application), 0);
    });
    driver.stop();
    EXPECT_EQ(next, script.size()) << "stopped at step " << next;
    EXPECT_EQ(completion, "Tarnquill|information|Videos created and saved in the videos folder.");
    EXPECT_TRUE(warning.startsWith("Tarnquill|warning|The image folder '" + QString::fromStdString(empty) +
                                   "' has 0 \".jpg\" photos; a video needs up to 13 (this one drew "))
        << warning.toStdString();
    EXPECT_EQ(vertical_completion, completion);
    EXPECT_EQ(c.out, "Videos created.\nVideos created.\n");
    // At Full HD: the frame fits 1920x1080; at Vertical Full HD, 1080x1920:
    // both at a level phones play.
    EXPECT_TRUE(full_hd.decoder_messages.empty());
    EXPECT_EQ(full_hd.width, 1920);
    EXPECT_EQ(full_hd.height, 1080);
    const check::decoded_video v = check::decode_video("videos/created_video_0.mp4");
    EXPECT_TRUE(v.decoder_messages.empty());
    EXPECT_EQ(v.width, 1080);
    EXPECT_EQ(v.height, 1920);
    const std::vector<std::uint8_t> avcc = check::video_extradata("videos/created_video_0.mp4");
    ASSERT_GT(avcc.size(), 4u);
    EXPECT_LE(avcc[3], 42);  // level_idc: 4.2
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The folder dialog keeps its history in the user's settings: a folder of
    // the test's own, so runs neither see nor leave any.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    // English, whatever the machine's language, as the program sets it up.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
    QApplication application(argc, argv);
    messages::use_users_language();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Started in German, Russian and Japanese, the window, the box of a failure
// (a sentence: its first letter a capital) and the completion box speak the
// language; Qt's own buttons too.
TEST(Window, SpeaksTheUsersLanguage) {
    struct language_case {
        const char *language, *locale;
        QString heading, button, failure, box, completion, cancel, too_few;
    };
    const language_case cases[] = {
        {"de", "de_DE.UTF-8", "Bilderordner", "Ordner wählen",
         "wählen Sie den Bilderordner und den Audioordner, bevor Sie START drücken",
         "Tarnquill|Wählen Sie den Bilderordner und den Audioordner, bevor Sie START drücken",
         "Tarnquill|Die Videos wurden erstellt und im Ordner „videos“ gespeichert.", "Abbrechen",
         "Tarnquill|Der Bilderordner „%1“ enthält 0 „.jpg“-Fotos; ein Video braucht bis zu 13"},
        {"ru", "ru_RU.UTF-8", "Папка с фото", "Выбрать",
         "выберите папку с фото и папку с аудио, прежде чем нажать СТАРТ",
         "Tarnquill|Выберите папку с фото и папку с аудио, прежде чем нажать СТАРТ",
         "Tarnquill|Видео созданы и сохранены в папке «videos».", "Отмена",
         "Tarnquill|В папке с фото «%1» всего 0 фото «.jpg»; видео нужно до 13"},
        {"ja", "ja_JP.UTF-8", "画像フォルダー", "フォルダーを選ぶ",
         "「開始」を押す前に画像フォルダーと音声フォルダーを選んでください",
         "Tarnquill|「開始」を押す前に画像フォルダーと音声フォルダーを選んでください",
         "Tarnquill|動画を作成し、「videos」フォルダーに保存しました。", "キャンセル",
         "Tarnquill|画像フォルダー 「%1」 にある「.jpg」写真は 0 枚です。"},
    };
    for (const language_case& c : cases) {
        SCOPED_TRACE(c.language);
        in_scratch_folder here;
        const in_language speaking(c.language, c.locale);
        EXPECT_EQ(speaking.chosen, c.language);
        fake_desktop desktop;
        auto w = lay_out_main_window(desktop.services());
        EXPECT_EQ(static_cast<QGraphicsSimpleTextItem*>(w->items[4])->text(), c.heading);
        EXPECT_EQ(w->image_button->text(), c.button);
        const captured failed = capture([&] { press_start(*w); });
        EXPECT_EQ(desktop.warnings, std::vector<QString>{c.box});
        EXPECT_EQ(failed.err, c.failure.toStdString() + "\n");

        const std::string folder = here.root / "empty";
        fs::create_directories(folder);
        desktop.folder_answers = {QString::fromStdString(folder), QString::fromStdString(folder)};
        select_image_folder(*w);
        select_audio_folder(*w);
        w->entry_number_of_videos->setText("0");
        capture([&] { press_start(*w); });
        EXPECT_EQ(desktop.messages, std::vector<QString>{c.completion});
        // The library's failure, in the language: a folder without photos.
        w->entry_number_of_videos->setText("1");
        capture([&] { press_start(*w); });
        ASSERT_EQ(desktop.warnings.size(), 2u);
        EXPECT_TRUE(desktop.warnings[1].startsWith(c.too_few.arg(QString::fromStdString(folder))))
            << desktop.warnings[1].toStdString();
        // Qt's own words come from Qt's own catalogue.
        QMessageBox box(QMessageBox::Information, "", "", QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), c.cancel);
    }
}

// In every language, every text of the canvas stays inside its place (its
// half of the window, or the whole width for the centred ones) and every
// button and drop-down shows its whole text.
TEST(Window, EveryTextFitsItsPlaceInEveryLanguage) {
    std::vector<std::string> languages = messages::translated_languages();
    languages.push_back("en");
    ASSERT_GE(languages.size(), 6u);
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        const in_language speaking(language.c_str(), (language + ".UTF-8").c_str());
        fake_desktop desktop;
        auto w = lay_out_main_window(desktop.services());
        for (std::size_t i = 2; i < w->items.size(); ++i) {
            auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(w->items[i]);
            if (!text) continue;
            const QRectF box = text->sceneBoundingRect();
            const double centre = box.center().x();
            const double left = centre < 200 ? 5 : centre > 400 ? 305 : 5, right = centre < 200 ? 295 : 595;
            EXPECT_GE(box.left(), left) << text->text().toStdString();
            EXPECT_LE(box.right(), right) << text->text().toStdString();
        }
        for (const QPushButton* button : {w->image_button, w->audio_button, w->start_button, w->training_button})
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        // Every item of every drop-down reads whole in the font it is drawn
        // in: closed, in the drop-down's field beside its arrow; open, in
        // its list.
        for (QComboBox* choice : {w->video_size, w->background, w->transition, w->motion}) {
            QStyleOptionComboBox option;
            option.initFrom(choice);
            const int field = choice->style()
                                  ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, choice)
                                  .width();
            choice->showPopup();
            const QAbstractItemView* list = choice->view();
            for (int i = 0; i < choice->count(); ++i) {
                const int needs = choice->fontMetrics().horizontalAdvance(choice->itemText(i));
                EXPECT_LE(needs, field) << "closed: " << choice->itemText(i).toStdString();
                EXPECT_LE(list->sizeHintForIndex(list->model()->index(i, 0)).width(), list->viewport()->width())
                    << "open: " << choice->itemText(i).toStdString();
            }
            choice->hidePopup();
        }
    }
}
