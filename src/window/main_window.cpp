// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGraphicsPixmapItem>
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
#include <QUrl>

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "messages/batch_messages.hpp"
#include "messages/failure_messages.hpp"
#include "messages/video_messages.hpp"
#include "slideshow/slideshow.hpp"

namespace tarnquill {

const char* const training_url = TARNQUILL_TRAINING_URL;

namespace {

constexpr int canvas_width = 600;
constexpr int canvas_height = 800;

QString font_family() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"Nexa", "League Spartan"})
        if (installed.contains(family)) return family;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont canvas_font(int points, bool bold) {
    QFont font(font_family(), points);
    font.setBold(bold);
    return font;
}

// A text item of the canvas: centred on (x, y).
struct canvas_text {
    double x, y;
    QString text;
    int points;
    bool bold = false;
    QColor colour = QColor("white");
};

void add_text(main_window& w, const canvas_text& t) {
    auto* item = w.scene->addSimpleText(t.text, canvas_font(t.points, t.bold));
    item->setBrush(t.colour);
    const QRectF box = item->boundingRect();
    item->setPos(t.x - box.width() / 2, t.y - box.height() / 2);
    w.items.push_back(item);
}

// Embedded widgets lie above every drawn item.
template <typename Widget>
Widget* add_widget(main_window& w, Widget* widget, double x, double y, int width, int height) {
    widget->setFixedSize(width, height);
    QGraphicsProxyWidget* proxy = w.scene->addWidget(widget);
    proxy->setZValue(1);
    proxy->setPos(x - width / 2.0, y - height / 2.0);
    w.items.push_back(proxy);
    return widget;
}

QLabel* add_folder_label(main_window& w, double x, double y) {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setFont(canvas_font(10, false));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor("#FFFFFF"));
    label->setPalette(palette);
    return add_widget(w, label, x, y, 150, 25);
}

// The part of a folder path after its last "/" (empty for a root folder).
QString folder_name(const QString& folder) { return folder.mid(folder.lastIndexOf('/') + 1); }

// A folder chosen or dropped, cleaned ("/music/abc/" is "/music/abc").
void set_folder(const QString& chosen, std::optional<std::string>& folder, QString& name, QLabel* label) {
    const QString clean = QDir::cleanPath(chosen);
    folder = clean.toStdString();
    name = folder_name(clean);
    label->setText(name);
}

void choose(main_window& w, const QString& title, std::optional<std::string>& folder, QString& name, QLabel* label) {
    const QString chosen = w.services.choose_folder(w.view.get(), title);
    if (chosen.isEmpty()) return;  // cancelled: the earlier choice stays
    set_folder(chosen, folder, name, label);
}

// Drags over the canvas: one local folder may be dropped, nothing else.
class folder_drop_filter : public QObject {
public:
    explicit folder_drop_filter(main_window& w) : QObject(w.view.get()), window_(w) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (dropped_folder(drag->mimeData()->urls()).isEmpty()) drag->ignore();
            else drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop_folder(window_, drop->mimeData()->urls(), window_.view->mapToScene(drop->position().toPoint())))
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
        return false;
    }

    // The folder of a drop, or "" when it is anything else.
    static QString dropped_folder(const QList<QUrl>& urls) {
        if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
        const QString path = QDir::cleanPath(urls.front().toLocalFile());
        return QFileInfo(path).isDir() ? path : QString();
    }

private:
    main_window& window_;
};

// START: flat "#35CDFF" with the toolkit's own text colour; darker while
// pressed, a dark outline when it has the keyboard focus.
constexpr const char* start_style =
    "QPushButton { background-color: #35CDFF; border: 1px solid #2398C2; border-radius: 3px; }"
    "QPushButton:focus { border: 2px solid #0B3F57; }"
    "QPushButton:pressed { background-color: #1FA2D1; }";

}  // namespace

QImage create_gradient(QColor color1, QColor color2, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(color1);
    for (int i = 0; i < height; ++i) {
        const double blend = static_cast<double>(i) / height;
        auto mix = [blend](int a, int b) { return static_cast<int>(a * (1 - blend) + b * blend); };
        const QColor row(mix(color1.red(), color2.red()), mix(color1.green(), color2.green()),
                         mix(color1.blue(), color2.blue()));
        const QRgb value = row.rgb();
        for (int x = 0; x < width; ++x) picture.setPixel(x, i, value);
    }
    return picture;
}

QString resource_path(const QString& relative_path) {
    const QString embedded = ":/" + relative_path;
    if (QFile::exists(embedded)) return embedded;
    return QDir(QDir::currentPath()).absoluteFilePath(relative_path);
}

window_services desktop_services() {
    window_services services;
    services.choose_folder = [](QWidget* parent, const QString& title) {
        return QFileDialog::getExistingDirectory(parent, title);
    };
    services.inform = [](QWidget* parent, const QString& title, const QString& text, const QString& details) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
        box.setInformativeText(details);
        QPushButton* open = box.addButton(QCoreApplication::translate("window", "Open Videos Folder"), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return box.clickedButton() == open;
    };
    services.warn = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::warning(parent, title, text);
    };
    services.open_url = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    return services;
}

namespace {

// The top-level window, its canvas, the backdrop and the logo (items 1 and 2).
void create_canvas(main_window& w) {
    w.view = std::make_unique<QGraphicsView>();
    w.view->setWindowTitle("Tarnquill");
    w.view->setWindowIcon(QIcon(resource_path("assets/tarnquill-256.png")));
    w.view->resize(canvas_width, canvas_height);
    w.view->setFrameShape(QFrame::NoFrame);
    w.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The canvas keeps its coordinates when the window grows: origin top left.
    w.view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.scene = new QGraphicsScene(0, 0, canvas_width, canvas_height, w.view.get());
    w.view->setScene(w.scene);

    const QImage gradient = create_gradient(QColor(235, 235, 255), QColor(0, 8, 24), canvas_width, canvas_height);
    w.items.push_back(w.scene->addPixmap(QPixmap::fromImage(gradient)));

    const QString logo_path = resource_path(w.services.logo);
    QImage logo;
    if (!logo.load(logo_path))
        throw std::runtime_error(QCoreApplication::translate("window", "cannot read the logo '%1'").arg(logo_path).toStdString());
    auto* logo_item = w.scene->addPixmap(QPixmap::fromImage(logo));
    logo_item->setPos(300 - logo.width() / 2.0, 125 - logo.height() / 2.0);
    w.items.push_back(logo_item);
}

// Items 3 to 17 in the layout's order, then the video size below START.
void add_items(main_window& w) {
    add_text(w, {300, 185, "Quorlith", 16, true, QColor("#000818")});
    add_text(w, {300, 225, "Tarnquill", 20, true});
    add_text(w, {150, 300, QCoreApplication::translate("window", "Image Folder"), 18, true});
    add_text(w, {150, 325, QCoreApplication::translate("window", "Select the folder with images"), 10});
    w.image_button = add_widget(w, new QPushButton(QCoreApplication::translate("window", "Select File")), 150, 350, 150, 25);
    w.image_label = add_folder_label(w, 150, 375);
    add_text(w, {450, 300, QCoreApplication::translate("window", "Audio Folder"), 18, true});
    add_text(w, {450, 325, QCoreApplication::translate("window", "Select the folder with audio files"), 10});
    w.audio_button = add_widget(w, new QPushButton(QCoreApplication::translate("window", "Select File")), 450, 350, 150, 25);
    w.audio_label = add_folder_label(w, 450, 375);
    add_text(w, {300, 450, QCoreApplication::translate("window", "Number of Videos"), 18, true});
    add_text(w, {300, 475, QCoreApplication::translate("window", "Input number of videos to create"), 10});
    w.entry_number_of_videos = add_widget(w, new QLineEdit, 300, 512.5, 150, 25);
    w.entry_number_of_videos->setAlignment(Qt::AlignCenter);
    w.start_button = add_widget(w, new QPushButton(QCoreApplication::translate("window", "START")), 300, 600, 150, 25);
    w.start_button->setStyleSheet(start_style);
    w.training_button = add_widget(w, new QPushButton(QCoreApplication::translate("window", "Training")), 500, 775, 125, 25);
    // Between START and Training, clear of both: what the videos will be
    // played on decides how large their frame may be.
    add_text(w, {300, 650, QCoreApplication::translate("window", "Video size"), 10});
    w.video_size = add_widget(w, new QComboBox, 300, 677.5, 300, 25);
    w.video_size->addItems({QCoreApplication::translate("window", "Photos at their own size"), QCoreApplication::translate("window", "Full HD: phones, social networks, messaging"),
                            QCoreApplication::translate("window", "Vertical Full HD: Reels, Shorts, TikTok"), QCoreApplication::translate("window", "4K: TVs and YouTube")});
    w.video_size->setToolTip(QCoreApplication::translate(
        "window", "Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone "
                  "photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K "
                  "(3840x2160) scale larger photos down to fit."));
}

// For screen readers, and for the keyboard: Tab follows the layout.
void name_for_screen_readers(main_window& w) {
    w.image_button->setAccessibleName(QCoreApplication::translate("window", "Select image folder"));
    w.audio_button->setAccessibleName(QCoreApplication::translate("window", "Select audio folder"));
    w.image_label->setAccessibleName(QCoreApplication::translate("window", "Image folder"));
    w.audio_label->setAccessibleName(QCoreApplication::translate("window", "Audio folder"));
    w.entry_number_of_videos->setAccessibleName(QCoreApplication::translate("window", "Number of videos"));
    w.start_button->setAccessibleName(QCoreApplication::translate("window", "Start"));
    w.video_size->setAccessibleName(QCoreApplication::translate("window", "Video size"));
    w.training_button->setAccessibleName(QCoreApplication::translate("window", "Training"));
    const QWidget* order[] = {w.image_button, w.audio_button, w.entry_number_of_videos, w.start_button,
                              w.video_size, w.training_button};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QGraphicsWidget::setTabOrder(order[i]->graphicsProxyWidget(), order[i + 1]->graphicsProxyWidget());
}

// The buttons' actions, Enter in the count, and folders dropped on the canvas.
void connect_actions(main_window& w) {
    main_window* self = &w;
    QObject::connect(w.image_button, &QPushButton::clicked, [self] { select_image_folder(*self); });
    QObject::connect(w.audio_button, &QPushButton::clicked, [self] { select_audio_folder(*self); });
    QObject::connect(w.start_button, &QPushButton::clicked, [self] { start_batch(*self); });
    QObject::connect(w.entry_number_of_videos, &QLineEdit::returnPressed, w.start_button, &QPushButton::click);
    QObject::connect(w.training_button, &QPushButton::clicked, [self] { open_url_training(*self); });
    w.view->setAcceptDrops(true);
    w.view->viewport()->setAcceptDrops(true);
    w.view->viewport()->installEventFilter(new folder_drop_filter(w));
}

}  // namespace

std::unique_ptr<main_window> lay_out_main_window(window_services services) {
    auto w = std::make_unique<main_window>();
    w->services = std::move(services);
    create_canvas(*w);
    add_items(*w);
    name_for_screen_readers(*w);
    connect_actions(*w);
    return w;
}

void select_image_folder(main_window& w) {
    choose(w, QCoreApplication::translate("window", "Select Folder with Images"), w.image_folder, w.image_folder_name, w.image_label);
}

void select_audio_folder(main_window& w) {
    choose(w, QCoreApplication::translate("window", "Select Folder with Audio"), w.audio_folder, w.audio_folder_name, w.audio_label);
}

bool drop_folder(main_window& w, const QList<QUrl>& urls, QPointF at) {
    const QString folder = folder_drop_filter::dropped_folder(urls);
    if (folder.isEmpty()) return false;
    if (at.x() < canvas_width / 2.0) set_folder(folder, w.image_folder, w.image_folder_name, w.image_label);
    else set_folder(folder, w.audio_folder, w.audio_folder_name, w.audio_label);
    return true;
}

void open_url_training(main_window& w) { w.services.open_url(training_url); }

void start_batch(main_window& w) {
    const std::string output_folder = "videos";
    try {
        if (!w.image_folder || !w.audio_folder)
            throw std::runtime_error(
                QCoreApplication::translate("window", "choose the image folder and the audio folder before pressing START")
                    .toStdString());
        // The batch runs on this thread; a modal progress dialog is repainted
        // between frames and its Cancel button stops the batch.
        // Qt's own Cancel button, in Qt's own words.
        QProgressDialog progress(w.view.get());
        progress.setLabelText(QCoreApplication::translate("window", "Preparing..."));
        progress.setRange(0, 1000);
        progress.setWindowTitle("Tarnquill");
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        batch_hooks hooks;
        // One bar for the whole batch, each video an equal share of it; it
        // only moves forward.
        int bar = 0;
        hooks.progress = [&](const batch_progress& p) {
            QString label = QCoreApplication::translate("window", "Writing video %1 of %2").arg(p.index + 1).arg(p.count);
            if (p.seconds_left) label += "\n" + QString::fromStdString(messages::time_left_text(*p.seconds_left));
            progress.setLabelText(label);
            const double within = p.total > 0 ? static_cast<double>(p.done) / static_cast<double>(p.total) : 0;
            const double share = (static_cast<double>(p.index) + within) / static_cast<double>(std::max<std::uint64_t>(p.count, 1));
            bar = std::max(bar, static_cast<int>(std::min(share, 1.0) * 1000));
            progress.setValue(bar);
            QCoreApplication::processEvents();
            if (progress.wasCanceled()) throw batch_cancelled();
        };
        hooks.fit = video_size_box(w.video_size->currentIndex());
        hooks.completed = [&](const batch_summary& made) {
            std::cout << messages::videos_created() << std::endl;
            progress.close();
            if (w.services.inform(w.view.get(), "Tarnquill", QCoreApplication::translate("window", "Videos created and saved in the videos folder."),
                                  completion_details(made)))
                w.services.open_url(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromStdString(output_folder))).toString());
        };
        hooks.video_made = [](const made_video& video) {
            std::cerr << messages::describe_video(video) << '\n';
            const std::string warning = messages::level_warning(
                video, QCoreApplication::translate("window", "choose Full HD or 4K under Video size").toStdString());
            if (!warning.empty()) std::cerr << warning << '\n';
            std::cerr << std::flush;
        };
        create_multiple_videos(*w.image_folder, *w.audio_folder, w.entry_number_of_videos->text().toStdString(),
                               output_folder, hooks);
    } catch (const batch_cancelled&) {
        std::cerr << QCoreApplication::translate("window", "The batch was cancelled; the video in progress was not kept.")
                         .toStdString()
                  << '\n';
    } catch (const std::exception& failure) {
        // On standard error for a terminal, and in a box for everyone else.
        const std::string reason = messages::failure_text(failure);
        std::cerr << reason << '\n';
        w.services.warn(w.view.get(), "Tarnquill", QString::fromStdString(reason));
    }
}

fit_box video_size_box(int choice) {
    switch (choice) {
    case 1: return full_hd_box;
    case 2: return vertical_full_hd_box;
    case 3: return {3840, 2160};
    default: return {};
    }
}

QString completion_details(const batch_summary& made) {
    QStringList said;
    // Videos too large for phones and TVs, and what to choose instead.
    QStringList sizes;
    int large = 0;
    for (const made_video& v : made.videos) {
        if (v.plays_on_devices()) continue;
        ++large;
        const QString size = QString("%1x%2").arg(v.width).arg(v.height);
        if (!sizes.contains(size)) sizes.push_back(size);
    }
    const auto count = static_cast<int>(made.videos.size());
    if (large > 0) {
        QString listed = sizes.back();
        if (sizes.size() > 1)
            listed = QCoreApplication::translate("window", "%1 or %2", "the last two of a list of choices")
                         .arg(sizes.mid(0, sizes.size() - 1).join(QCoreApplication::translate("window", ", ", "between the items of a list")),
                              sizes.back());
        if (count == 1)
            said.push_back(QCoreApplication::translate(
                               "window", "The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.")
                               .arg(listed));
        else if (large == count)
            said.push_back(QCoreApplication::translate("window",
                                                       "All %n videos are %1: phones and TVs may not play them. Choose "
                                                       "Full HD or 4K for those.",
                                                       nullptr, large)
                               .arg(listed));
        else
            said.push_back(QCoreApplication::translate("window",
                                                       "%n of the %1 videos are %2: phones and TVs may not play them. "
                                                       "Choose Full HD or 4K for those.",
                                                       nullptr, large)
                               .arg(count)
                               .arg(listed));
    }
    // Upright videos in a landscape box, or the other way round: the other
    // Full HD box would show their photos larger.
    int upright = 0, wide = 0;
    for (const made_video& v : made.videos) {
        upright += v.height > v.width;
        wide += v.width > v.height;
    }
    const bool most_upright = upright * 2 > count, most_wide = wide * 2 > count;
    if (made.fit == full_hd_box && most_upright)
        said.push_back(QCoreApplication::translate(
            "window", "Most of the videos are upright: Vertical Full HD would show their photos larger."));
    if (made.fit == vertical_full_hd_box && most_wide)
        said.push_back(QCoreApplication::translate(
            "window", "Most of the videos are wider than tall: Full HD would show their photos larger."));
    return said.join(" ");
}

int build_main_window(QApplication& application, window_services services) {
    std::unique_ptr<main_window> window = lay_out_main_window(std::move(services));
    window->view->show();
    return application.exec();
}

}  // namespace tarnquill
