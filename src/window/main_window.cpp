// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.hpp"

#include <QApplication>
#include <QCloseEvent>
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
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

#include "desktop_bus.hpp"
#include "failure_report.hpp"
#include "stop_signals.hpp"
#include "slideshow/slideshow.hpp"

namespace tarnquill {

// Builds the program's window as a fixed canvas of drawn texts and embedded widgets, and turns
// what is chosen there into a batch. Everything shared lives in main_window: the chosen folders,
// the widgets and the batch pointer, which is set exactly while a batch is under way. That pointer
// decides what START, closing the window and a stop signal do; the last two only leave a flag
// while a batch runs, and the callback at its end acts on it. Dialogs, notifications and links go
// through window_services, so the window's logic calls none of them directly.
const char* const training_url = TARNQUILL_TRAINING_URL;

namespace {

// Tries the two families in order and takes the first one installed; with neither, the system's
// general font is used, so a name always comes back.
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

// A text of the canvas, centred on its place.
struct canvas_text {
    QString text;
    int points;
    bool bold = false;
    QColor color = QColor("white");
};

// Centred on its place, or with its right end there (a choice's label).
enum class anchor { centre, right };

// The place gives the text's centre, or its right end for a label, while an item is positioned by
// its top left corner. A text 100 wide at x 300 starts at 250 when centred and at 200 when
// anchored right; vertically it is centred either way.
void add_text(main_window& window, canvas_item at, const canvas_text& t, anchor to = anchor::centre) {
    auto* item = window.scene->addSimpleText(t.text, canvas_font(t.points, t.bold));
    item->setBrush(t.color);
    const QRectF box = item->boundingRect();
    const double left = to == anchor::centre ? place_of(at).x - box.width() / 2 : place_of(at).x - box.width();
    item->setPos(left, place_of(at).y - box.height() / 2);
    window.items.push_back(item);
}

// Embedded widgets lie above every drawn item.
template <typename Widget>
Widget* add_widget(main_window& window, canvas_item at, Widget* widget) {
    const canvas_place& place = place_of(at);
    widget->setFixedSize(place.width, place.height);
    // The scene takes over the widget through its proxy, so the widget must come without a parent
    // and is not deleted by hand.
    QGraphicsProxyWidget* proxy = window.scene->addWidget(widget);
    proxy->setZValue(1);
    // The place is the widget's centre: one 120 wide at x 300 has its left edge at 240. Dividing
    // by 2.0 keeps the half pixel of an odd size.
    proxy->setPos(place.x - place.width / 2.0, place.y - place.height / 2.0);
    window.items.push_back(proxy);
    return widget;
}

QLabel* add_folder_label(main_window& window, canvas_item at) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);  // a folder named "<h1>x" is shown as it is named
    label->setAlignment(Qt::AlignCenter);
    label->setFont(canvas_font(10, false));
    // A label paints no background by default; without this the white set in the palette below
    // would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor("#FFFFFF"));
    label->setPalette(palette);
    return add_widget(window, at, label);
}

// Looks up a text at run time in the "window" context. QT_TRANSLATE_NOOP at the callers only marks
// the literal for the translation tools and leaves it unchanged, so both are needed.
QString in_words(const char* text) { return QCoreApplication::translate("window", text); }

// A drop-down whose open list lies above every other widget of the canvas:
// each embedded widget is an item of the scene, its list a child of it, and
// a later one would cover the list.
class canvas_drop_down : public QComboBox {
public:
    void showPopup() override {
        // Raised before the list opens and lowered only after it has closed, so the list is on top
        // for as long as it can be seen. The proxy is null for a drop-down that is not embedded in
        // a scene.
        if (QGraphicsProxyWidget* proxy = graphicsProxyWidget()) proxy->setZValue(2);
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (QGraphicsProxyWidget* proxy = graphicsProxyWidget()) proxy->setZValue(1);
    }
};

// A drop-down of `items` (in the window's words), with its label on its
// left and what it means in its tooltip.
QComboBox* add_choice(main_window& window, canvas_item label_at, const char* label, canvas_item at,
                      std::initializer_list<const char*> items, const char* tooltip) {
    add_text(window, label_at, {in_words(label), 10}, anchor::right);
    auto* choice = add_widget(window, at, new canvas_drop_down);
    // The order matters: start_batch reads the choice back by its index, not by its text. Adding
    // the first item to an empty drop-down also selects it, so there is a current index from the
    // start.
    for (const char* item : items) choice->addItem(in_words(item));
    // As rich text, which the toolkit wraps into a block: plain text would be
    // one line as wide as the screen beside a 600-pixel window.
    choice->setToolTip("<p>" + in_words(tooltip).toHtmlEscaped() + "</p>");
    return choice;
}

// The part of a folder path after its last "/" (empty for a root folder).
QString folder_name(const QString& folder) { return folder.mid(folder.lastIndexOf('/') + 1); }

// A folder chosen or dropped, cleaned ("/music/abc/" is "/music/abc").
void set_folder(const QString& chosen, std::optional<std::string>& folder, QString& name, QLabel* label) {
    // Cleaning comes first because the name is cut at the last slash: "/music/abc/" would give an
    // empty name, while "/music/abc" gives "abc".
    const QString clean = QDir::cleanPath(chosen);
    // The full path is what the batch works from; the name is for display. Filling the optional is
    // also what lets start_batch go past its check.
    folder = clean.toStdString();
    name = folder_name(clean);
    label->setText(name);
}

void choose(main_window& window, const QString& title, std::optional<std::string>& folder, QString& name,
            QLabel* label) {
    // The folder, name and label passed in belong together, either all for images or all for
    // audio; a chosen folder updates the three at once.
    const QString chosen = window.services.choose_folder(window.view.get(), title);
    if (chosen.isEmpty()) return;  // cancelled: the earlier choice stays
    set_folder(chosen, folder, name, label);
}

// Drags over the canvas: one local folder may be dropped, nothing else.
class folder_drop_filter : public QObject {
public:
    // The view is the filter's parent and deletes it, so the reference to the window is not used
    // after the view is gone.
    explicit folder_drop_filter(main_window& window) : QObject(window.view.get()), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // Both events need an answer, since the toolkit asks again as the pointer moves. A
        // drag-enter event derives from the drag-move one, which makes the single cast fit both.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (dropped_folder(drag->mimeData()->urls()).isEmpty())
                drag->ignore();
            else
                drag->acceptProposedAction();
            // Handled whether accepted or not: the event stops here and does not reach the view,
            // which would pass it on to the widgets under the pointer, such as the count's text
            // field.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // The drop's position is in the viewport's coordinates; drop_folder compares it with
            // the canvas, so it is mapped to the scene first.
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
        // No URL, several at once, or one that is not local gives an empty string, as does a local
        // path that is not a folder.
        if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
        const QString path = QDir::cleanPath(urls.front().toLocalFile());
        return QFileInfo(path).isDir() ? path : QString();
    }

private:
    main_window& window_;
};

// Closing the window under a running batch stops the batch first: the
// window closes once it has ended, leaving no file half-written and no
// thread behind.
class close_filter : public QObject {
public:
    explicit close_filter(main_window& window) : QObject(window.view.get()), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // With no batch running the close event goes on to the view as usual. That is also how the
        // second close, made by the batch's end callback, gets through.
        if (event->type() != QEvent::Close || !window_.batch) return false;
        // Set before the stop is asked for, so the end callback finds it however soon it runs.
        window_.close_when_batch_ends = true;
        window_.batch->stop();
        // Ignoring the event keeps the window open, and returning true keeps the view from
        // handling it after all.
        event->ignore();
        return true;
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

// Fills the picture row by row, each row one colour between the two. The blend is the row number
// over the height, so the top row is exactly the first colour and the bottom row stops just short
// of the second. With height 4 the blends are 0, 0.25, 0.5 and 0.75; red going from 235 to 0 is
// 117 in row 2, the fraction of 117.5 being cut off.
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

// Prefers a file built into the program and otherwise gives the path under the current working
// directory. That second path is not checked for existence, so it is for the caller to notice when
// loading fails.
QString resource_path(const QString& relative_path) {
    const QString embedded = ":/" + relative_path;
    if (QFile::exists(embedded)) return embedded;
    return QDir(QDir::currentPath()).absoluteFilePath(relative_path);
}

// The services as the real desktop provides them; each is a plain function object that a caller
// can replace before handing the set to lay_out_main_window. The logo is left as window_services
// sets it.
window_services desktop_services() {
    window_services services;
    services.choose_folder = [](QWidget* parent, const QString& title) {
        // Gives an empty string when the dialog is cancelled, which is what choose() tests for.
        return QFileDialog::getExistingDirectory(parent, title);
    };
    // Boxes show their text as it is: a name in it ("<b>few") is no markup.
    services.inform = [](QWidget* parent, const QString& title, const QString& text, const QString& details) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(details);
        QPushButton* open =
            box.addButton(QCoreApplication::translate("window", "Open Videos Folder"), QMessageBox::ActionRole);
        // Adding a button of one's own must not change what Enter does: it still presses OK and
        // closes the box.
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        // True only when the added button was pressed; OK and closing the box both give false.
        return box.clickedButton() == open;
    };
    services.warn = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    services.open_url = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    services.notify = notify_desktop;
    services.show_progress = show_taskbar_progress;
    return services;
}

namespace {

// The top-level window, its canvas, the backdrop and the logo (items 1 and 2).
void create_canvas(main_window& window) {
    window.view = std::make_unique<QGraphicsView>();
    window.view->setWindowTitle("Tarnquill");
    window.view->setWindowIcon(QIcon(resource_path("assets/tarnquill-256.png")));
    window.view->resize(canvas_width, canvas_height);
    window.view->setFrameShape(QFrame::NoFrame);
    window.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The canvas keeps its coordinates when the window grows: origin top left.
    window.view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view is the scene's parent, so destroying the view destroys the scene, its items and the
    // embedded widgets. The window's plain pointers to them are valid only as long as the view is.
    window.scene = new QGraphicsScene(0, 0, canvas_width, canvas_height, window.view.get());
    window.view->setScene(window.scene);

    // Added first because items of equal height are stacked in the order they are added: the
    // backdrop has to lie beneath the logo and the texts.
    const QImage gradient = create_gradient(QColor(235, 235, 255), QColor(0, 8, 24), canvas_width, canvas_height);
    window.items.push_back(window.scene->addPixmap(QPixmap::fromImage(gradient)));

    const QString logo_path = resource_path(window.services.logo);
    QImage logo;
    // A logo that can't be read ends the layout here with an exception, which leaves through
    // lay_out_main_window before any window is shown.
    if (!logo.load(logo_path))
        throw std::runtime_error(
            QCoreApplication::translate("window", "cannot read the logo '%1'").arg(logo_path).toStdString());
    auto* logo_item = window.scene->addPixmap(QPixmap::fromImage(logo));
    logo_item->setPos(place_of(canvas_item::logo).x - logo.width() / 2.0,
                      place_of(canvas_item::logo).y - logo.height() / 2.0);
    window.items.push_back(logo_item);
}

// The headings, hints and controls, in the layout's order.
void add_items(main_window& window) {
    using enum canvas_item;
    // These two are names and are not passed through in_words, so they read the same in each
    // language.
    add_text(window, family_line, {"Quorlith", 16, true, QColor("#000818")});
    add_text(window, product_name, {"Tarnquill", 20, true});
    add_text(window, image_heading, {in_words(QT_TRANSLATE_NOOP("window", "Image Folder")), 18, true});
    add_text(window, image_hint, {in_words(QT_TRANSLATE_NOOP("window", "Select the folder with images")), 10});
    window.image_button =
        add_widget(window, image_button, new QPushButton(in_words(QT_TRANSLATE_NOOP("window", "Select File"))));
    window.image_label = add_folder_label(window, image_label);
    add_text(window, audio_heading, {in_words(QT_TRANSLATE_NOOP("window", "Audio Folder")), 18, true});
    add_text(window, audio_hint, {in_words(QT_TRANSLATE_NOOP("window", "Select the folder with audio files")), 10});
    window.audio_button =
        add_widget(window, audio_button, new QPushButton(in_words(QT_TRANSLATE_NOOP("window", "Select File"))));
    window.audio_label = add_folder_label(window, audio_label);
    add_text(window, count_heading, {in_words(QT_TRANSLATE_NOOP("window", "Number of Videos")), 18, true});
    add_text(window, count_hint, {in_words(QT_TRANSLATE_NOOP("window", "Input number of videos to create")), 10});
    // The field takes any text; nothing is checked here, and start_batch passes it on as it was
    // typed.
    window.entry_number_of_videos = add_widget(window, count_entry, new QLineEdit);
    window.entry_number_of_videos->setAlignment(Qt::AlignCenter);
    window.start_button = add_widget(window, start, new QPushButton(in_words(QT_TRANSLATE_NOOP("window", "START"))));
    window.start_button->setStyleSheet(start_style);
    window.training_button =
        add_widget(window, training, new QPushButton(in_words(QT_TRANSLATE_NOOP("window", "Training"))));
    // Item for item, the library's offered_video_sizes, offered_backgrounds,
    // offered_transitions and offered_motions.
    window.video_size =
        add_choice(window, video_size_heading, QT_TRANSLATE_NOOP("window", "Video size"), video_size,
                   {QT_TRANSLATE_NOOP("window", "Photos at their own size"),
                    QT_TRANSLATE_NOOP("window", "Full HD: phones, social networks, messaging"),
                    QT_TRANSLATE_NOOP("window", "Vertical Full HD: Reels, Shorts, TikTok"),
                    QT_TRANSLATE_NOOP("window", "4K: TVs and YouTube")},
                   QT_TRANSLATE_NOOP(
                       "window",
                       "Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone "
                       "photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K "
                       "(3840x2160) make every video exactly that size, each photo fitted inside it."));
    window.background = add_choice(
        window, background_heading, QT_TRANSLATE_NOOP("window", "Background"), background,
        {QT_TRANSLATE_NOOP("window", "Black"), QT_TRANSLATE_NOOP("window", "Blurred photo")},
        QT_TRANSLATE_NOOP("window",
                          "What fills the video around a photo: black, or the photo itself, blurred and darkened."));
    window.transition = add_choice(
        window, transition_heading, QT_TRANSLATE_NOOP("window", "Transitions"), transition,
        {QT_TRANSLATE_NOOP("window", "Cuts"), QT_TRANSLATE_NOOP("window", "Crossfade")},
        QT_TRANSLATE_NOOP("window",
                          "How one photo gives way to the next: at once, or dissolving into it over half a second. "
                          "With Crossfade, each video also fades in from black and out to black, and its music fades "
                          "out."));
    window.motion = add_choice(
        window, motion_heading, QT_TRANSLATE_NOOP("window", "Motion"), motion,
        {QT_TRANSLATE_NOOP("window", "None"), QT_TRANSLATE_NOOP("window", "Pan and zoom")},
        QT_TRANSLATE_NOOP("window",
                          "Whether photos move: each stays still, or slowly zooms in or out toward a point of it "
                          "while it is shown. Pan and zoom takes about twice as long to make."));
    // Stops the build when a table gains or loses an entry and its drop-down does not. Only the
    // lengths are compared, so the order of the items has to be kept equal by hand.
    static_assert(std::size(offered_video_sizes) == 4 && std::size(offered_backgrounds) == 2 &&
                  std::size(offered_transitions) == 2 && std::size(offered_motions) == 2);
}

// For screen readers, and for the keyboard: Tab follows the layout.
void name_for_screen_readers(main_window& window) {
    // Both folder buttons show the same words, "Select File", so heard without the headings beside
    // them they could not be told apart; these names say which is which.
    window.image_button->setAccessibleName(QCoreApplication::translate("window", "Select image folder"));
    window.audio_button->setAccessibleName(QCoreApplication::translate("window", "Select audio folder"));
    window.image_label->setAccessibleName(QCoreApplication::translate("window", "Image folder"));
    window.audio_label->setAccessibleName(QCoreApplication::translate("window", "Audio folder"));
    window.entry_number_of_videos->setAccessibleName(QCoreApplication::translate("window", "Number of videos"));
    window.start_button->setAccessibleName(QCoreApplication::translate("window", "Start"));
    window.video_size->setAccessibleName(QCoreApplication::translate("window", "Video size"));
    window.background->setAccessibleName(QCoreApplication::translate("window", "Background"));
    window.transition->setAccessibleName(QCoreApplication::translate("window", "Transitions"));
    window.motion->setAccessibleName(QCoreApplication::translate("window", "Motion"));
    window.training_button->setAccessibleName(QCoreApplication::translate("window", "Training"));
    const QWidget* order[] = {window.image_button, window.audio_button, window.entry_number_of_videos,
                              window.start_button, window.video_size,   window.background,
                              window.transition,   window.motion,       window.training_button};
    // Links each widget to its successor: nine widgets make eight pairs, and the bound on i + 1
    // keeps the last step inside the array. The order is set on the proxies, since it is the scene
    // that moves the focus among embedded widgets.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QGraphicsWidget::setTabOrder(order[i]->graphicsProxyWidget(), order[i + 1]->graphicsProxyWidget());
}

// The buttons' actions, Enter in the count, and folders dropped on the canvas.
void connect_actions(main_window& window) {
    // The lambdas keep a copy of this pointer, so the window object must stay at its address. It
    // does: it is made on the heap, and returning its unique_ptr does not move it.
    main_window* self = &window;
    QObject::connect(window.image_button, &QPushButton::clicked, [self] { select_image_folder(*self); });
    QObject::connect(window.audio_button, &QPushButton::clicked, [self] { select_audio_folder(*self); });
    QObject::connect(window.start_button, &QPushButton::clicked, [self] { start_batch(*self); });
    // Enter goes through the button's click() and not straight to start_batch, so it does nothing
    // while the button is disabled.
    QObject::connect(window.entry_number_of_videos, &QLineEdit::returnPressed, window.start_button,
                     &QPushButton::click);
    QObject::connect(window.training_button, &QPushButton::clicked, [self] { open_url_training(*self); });
    window.view->setAcceptDrops(true);
    window.view->viewport()->setAcceptDrops(true);
    // Drags and drops arrive at the viewport, the close event at the view itself, so each filter
    // is installed on the object that receives its events.
    window.view->viewport()->installEventFilter(new folder_drop_filter(window));
    window.view->installEventFilter(new close_filter(window));
}

}  // namespace

// The order of the steps is fixed: the canvas needs the services for its logo, the items need the
// scene, and the names and actions need the widgets that add_items creates. If a step throws, the
// unique_ptr frees what was built so far.
std::unique_ptr<main_window> lay_out_main_window(window_services services) {
    auto window = std::make_unique<main_window>();
    window->services = std::move(services);
    create_canvas(*window);
    add_items(*window);
    name_for_screen_readers(*window);
    connect_actions(*window);
    return window;
}

void select_image_folder(main_window& window) {
    choose(window, QCoreApplication::translate("window", "Select Folder with Images"), window.image_folder,
           window.image_folder_name, window.image_label);
}

void select_audio_folder(main_window& window) {
    choose(window, QCoreApplication::translate("window", "Select Folder with Audio"), window.audio_folder,
           window.audio_folder_name, window.audio_label);
}

// Returns false and changes nothing unless the drop is exactly one local folder. The half of the
// canvas it lands on decides its use: on a canvas 600 wide, x 299 sets the image folder and x 300
// the audio folder.
bool drop_folder(main_window& window, const QList<QUrl>& urls, QPointF at) {
    const QString folder = folder_drop_filter::dropped_folder(urls);
    if (folder.isEmpty()) return false;
    if (at.x() < canvas_width / 2.0)
        set_folder(folder, window.image_folder, window.image_folder_name, window.image_label);
    else
        set_folder(folder, window.audio_folder, window.audio_folder_name, window.audio_label);
    return true;
}

void open_url_training(main_window& window) { window.services.open_url(training_url); }

void start_batch(main_window& window) {
    // One batch at a time: the pointer stays set until the end callback clears it.
    if (window.batch) return;
    try {
        // Thrown only to be caught just below, so that a missing folder is reported by the same
        // path as other failures. Nothing has changed by then, and START can be pressed again.
        if (!window.image_folder || !window.audio_folder)
            throw std::runtime_error(
                in_words(
                    QT_TRANSLATE_NOOP("window", "choose the image folder and the audio folder before pressing START"))
                    .toStdString());
    } catch (const std::exception& failure) {
        report_failure(failure, window.view.get(), window.services.warn);
        return;
    }
    // The request holds its own copies of the choices, so changing a folder or a drop-down during
    // the batch does not alter it.
    batch_request request;
    request.image_folder = *window.image_folder;
    request.audio_folder = *window.audio_folder;
    request.count_text = window.entry_number_of_videos->text().toStdString();
    request.video.box = video_size_box(window.video_size->currentIndex());
    request.video.background = background_of(window.background->currentIndex());
    request.video.transition = transition_of(window.transition->currentIndex());
    request.video.motion = motion_of(window.motion->currentIndex());
    window.start_button->setEnabled(false);
    main_window* self = &window;
    window.batch = std::make_unique<running_batch>(window.view.get(), window.services, std::move(request), [self] {
        // Cleared first, because close() below sends a close event and the filter would hold the
        // window open again if the batch were still set. A quit asked for by signal takes
        // precedence over a pending close; with neither flag set, the window is ready for another
        // START.
        self->batch.reset();
        self->start_button->setEnabled(true);
        if (self->quit_when_batch_ends) QCoreApplication::exit();
        else if (self->close_when_batch_ends) self->view->close();
    });
}

// Ends the program at once when idle. During a batch it only asks for a stop and returns; the exit
// then comes from the batch's end callback, once the flag set here is seen.
void stop_for_signal(main_window& window) {
    if (!window.batch) {
        QCoreApplication::exit();
        return;
    }
    window.quit_when_batch_ends = true;
    window.batch->stop();
}

// Here and in the next three functions the choice is a drop-down's index, used directly on the
// matching table without a bounds check: it must be at least 0 and below the table's length. Index
// 1 is the second entry.
frame_background background_of(int choice) { return offered_backgrounds[choice].choice; }

fit_box video_size_box(int choice) { return offered_video_sizes[choice]; }

photo_transition transition_of(int choice) { return offered_transitions[choice].choice; }

photo_motion motion_of(int choice) { return offered_motions[choice].choice; }

// Runs the program's window from layout to exit and returns the event loop's status, unless a
// signal came in from outside.
int build_main_window(QApplication& application, window_services services) {
    std::unique_ptr<main_window> window = lay_out_main_window(std::move(services));
    // Made after the window, which its handler uses, and before the event loop that waits for
    // input starts.
    const stop_signals from_outside([&window](int) { stop_for_signal(*window); });
    window->view->show();
    const int status = application.exec();
    // The window is destroyed before the signal is looked at, so its widgets and services are
    // already gone when end_by_signal is called.
    window.reset();  // the batch, if any, has ended
    // Zero means no signal came and the status is returned as usual; otherwise the first signal
    // received decides how the program ends.
    if (from_outside.first()) end_by_signal(from_outside.first());
    return status;
}

}  // namespace tarnquill
