// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: a thin Qt layer over the slideshow library.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "running_batch.hpp"
#include "slideshow/slideshow.hpp"

class QApplication;
class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPushButton;
class QUrl;
class QWidget;

namespace tarnquill {

// A width x height RGB picture blending from color1 (top row) toward color2.
QImage create_gradient(QColor color1, QColor color2, int width, int height);

// Path of a packaged asset: embedded in the program when it is there,
// otherwise relative to the absolute current folder.
QString resource_path(const QString& relative_path);

// What the window asks of the desktop, its batches' included (the warning
// box also says why START could not begin, and open_url also opens the
// training page; its result is ignored); tests put their own in.
struct window_services : batch_services {
    // Folder chooser: title in, chosen folder out ("" when cancelled).
    std::function<QString(QWidget* parent, const QString& title)> choose_folder;
    QString logo = "assets/velkoran-transparent.png";
};

window_services desktop_services();

// Where an item of the canvas sits: its centre (the backdrop's top-left
// corner; a label of a choice, its right end), in canvas pixels, and the
// size of an embedded widget (text and pictures are as large as they are
// drawn).
struct canvas_place {
    double x = 0, y = 0;
    int width = 0, height = 0;
};

// The canvas's items, in the order they are made: later ones lie above
// earlier ones, embedded widgets above them all.
// clang-format off
enum class canvas_item {
    backdrop, logo, family_line, product_name,
    image_heading, image_hint, image_button, image_label,
    audio_heading, audio_hint, audio_button, audio_label,
    count_heading, count_hint, count_entry, start, training,
    video_size_heading, video_size, background_heading, background, transition_heading, transition,
    motion_heading, motion,
};
constexpr int canvas_width = 600, canvas_height = 800;

// The layout: where each item sits, by canvas_item.
constexpr canvas_place canvas_layout[] = {
    {0, 0, canvas_width, canvas_height},  // the gradient
    {300, 125},                           // the logo
    {300, 185}, {300, 225},               // "Quorlith", "Tarnquill"
    {150, 300}, {150, 325}, {150, 350, 150, 25}, {150, 375, 150, 25},
    {450, 300}, {450, 325}, {450, 350, 150, 25}, {450, 375, 150, 25},
    {300, 450}, {300, 475}, {300, 512.5, 150, 25},
    {300, 600, 150, 25},                  // START
    {500, 775, 125, 25},                  // Training
    // Between START and Training, clear of both, a label and a drop-down
    // a row: what the videos will be played on decides how large their
    // frame is, then what fills it around a photo, how one photo gives way
    // to the next, and whether photos move. The drop-downs are wide enough
    // for their longest item in every language; the last row ends above
    // Training.
    {172, 640}, {377.5, 640, 395, 25},
    {172, 675}, {377.5, 675, 395, 25},
    {172, 710}, {377.5, 710, 395, 25},
    {172, 745}, {377.5, 745, 395, 25},
};
// clang-format on
constexpr const canvas_place& place_of(canvas_item item) { return canvas_layout[static_cast<int>(item)]; }

// The window, its canvas items (in creation order) and its state.
struct main_window {
    std::unique_ptr<QGraphicsView> view;  // the top-level window: it is the canvas
    QGraphicsScene* scene = nullptr;
    std::vector<QGraphicsItem*> items;
    QLabel* image_label = nullptr;
    QLabel* audio_label = nullptr;
    QLineEdit* entry_number_of_videos = nullptr;
    QPushButton* image_button = nullptr;
    QPushButton* audio_button = nullptr;
    QPushButton* start_button = nullptr;
    QComboBox* video_size = nullptr;  // the frame size: the photos' own, Full HD, Vertical Full HD or 4K
    QComboBox* background = nullptr;  // around a photo: black, or a blurred copy of it
    QComboBox* transition = nullptr;  // between photos: cuts, or crossfades
    QComboBox* motion = nullptr;      // each photo still, or a slow pan and zoom
    QPushButton* training_button = nullptr;
    std::optional<std::string> image_folder, audio_folder;
    QString image_folder_name, audio_folder_name;
    window_services services;
    // The batch START began, while it runs. Closing the window stops it
    // first; the window closes once it has ended.
    std::unique_ptr<running_batch> batch;
    bool close_when_batch_ends = false;
    bool quit_when_batch_ends = false;  // a signal came
};

// Lays out the window and its canvas (throws when the logo can't be read),
// without showing it or running the event loop: build_main_window does both.
std::unique_ptr<main_window> lay_out_main_window(window_services services);

void select_image_folder(main_window& window);
void select_audio_folder(main_window& window);
// A folder dropped on the window: on its left half it becomes the image
// folder, on its right half the audio folder, as if chosen in the dialog.
// Anything but one local folder is refused (false) and changes nothing.
bool drop_folder(main_window& window, const QList<QUrl>& urls, QPointF at);
// START: the batch begins on a thread of its own, the window answering
// throughout (start_button is disabled until it ends).
void start_batch(main_window& window);
void open_url_training(main_window& window);

// A signal that ends the program from outside (stop_signals.hpp): a running
// batch stops as with Cancel, then the event loop ends.
void stop_for_signal(main_window& window);

// Start-up: lays out and shows the window, then runs the event loop until
// the window is closed; returns the exit status. Ended by a signal, the
// program ends by it once the batch has stopped.
int build_main_window(QApplication& application, window_services services = desktop_services());

extern const char* const training_url;

// The video size, background, transition and motion of the drop-downs'
// items (the library's offered_video_sizes, offered_backgrounds,
// offered_transitions and offered_motions, in their order).
fit_box video_size_box(int choice);
frame_background background_of(int choice);
photo_transition transition_of(int choice);
photo_motion motion_of(int choice);

}  // namespace tarnquill
