// SPDX-License-Identifier: GPL-3.0-or-later
// tarnquill-batch: the START button's batch run, for scripts and automation.
#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "messages/batch_lines.hpp"
#include "messages/batch_messages.hpp"
#include "messages/failure_messages.hpp"
#include "messages/language.hpp"
#include "messages/line_writer.hpp"
#include "slideshow/slideshow.hpp"

namespace {

// The name of a signal that stops the batch.
const char* signal_name(int signal) {
    switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return "SIGTERM";
    }
}

// What begins each line of the command's own on standard error.
constexpr const char* prefix = "tarnquill-batch: ";

// Words in the user's language (the catalogue's context "batch").
std::string said(const char* text) { return QCoreApplication::translate("batch", text).toStdString(); }

std::string usage_text() {
    return QCoreApplication::translate(
               "batch",
               "usage: tarnquill-batch [--seed N] [--output DIR] [--first-index K]\n"
               "                       [--fit WIDTHxHEIGHT] [--background black|blur]\n"
               "                       [--transition cut|crossfade] [--motion none|pan-zoom]\n"
               "                       IMAGE_FOLDER AUDIO_FOLDER COUNT\n"
               "\n"
               "Writes COUNT randomised slideshow videos (created_video_0.mp4, ...) made of\n"
               "the \".jpg\" images of IMAGE_FOLDER and the \".mp3\" music of AUDIO_FOLDER.\n"
               "\n"
               "  --seed N          seed the random choices (0 to 18446744073709551615), so\n"
               "                    the same folders give the same plans on any machine\n"
               "  --output DIR      folder for the videos (default: videos)\n"
               "  --first-index K   number the videos from K: created_video_K.mp4, K+1, ...\n"
               "                    (default 0), so several jobs can share one folder\n"
               "  --fit WxH         make every video W x H, each photo scaled to fit inside\n"
               "                    it: 1920x1080 (Full HD), 1080x1920 (upright, for Reels,\n"
               "                    Shorts, TikTok) or 3840x2160 (4K) (default: the largest\n"
               "                    photos' size, photos never scaled)\n"
               "  --background B    around a photo: black (default), or blur: the photo\n"
               "                    itself, blurred and darkened\n"
               "  --transition T    between photos: cut (default), or crossfade: a dissolve of\n"
               "                    half a second, the video fading in from black and out to\n"
               "                    black, its music fading out\n"
               "  --motion M        photos stand still (none, default), or pan-zoom: each\n"
               "                    photo slowly zooms in or out toward a point of it\n"
               "  --version         show the version\n"
               "  --help            show this text\n"
               "\n"
               "A COUNT or folder that starts with '-' goes after '--'; a negative COUNT\n"
               "such as -4 (no video) is read as a COUNT.\n"
               "\n"
               "Exit status: 0 done, 1 the batch failed, 2 usage error, 3 the videos were\n"
               "made but a line could not be written to standard output or error,\n"
               "129, 130, 131 or 143 stopped by SIGHUP, SIGINT, SIGQUIT or SIGTERM.\n")
        .toStdString();
}

// What the batch command prints: every line through the programs' one
// line writer, a batch's lines as both programs print them; on a terminal,
// a progress line that rewrites itself.
class command_lines : public tarnquill::batch_observer {
public:
    command_lines()
        : batch_(writer, said(QT_TRANSLATE_NOOP("batch",
                                                "--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) "
                                                "makes a frame they play"))),
          terminal_(isatty(STDERR_FILENO) == 1) {}

    void video_started(std::uint64_t, std::uint64_t, const std::string& name) override { video_ = name; }
    void progress(const tarnquill::batch_progress& p) override;
    void video_made(const tarnquill::made_video& video) override {
        end_progress_line();
        batch_.video_made(video);
    }
    void batch_ended(const tarnquill::batch_summary& made) override { batch_.batch_ended(made); }
    void end_progress_line() {
        if (line_open_) writer.err_raw("\n");
        line_open_ = false;
    }

    tarnquill::messages::line_writer writer;

private:
    tarnquill::messages::batch_lines batch_;
    bool terminal_;
    bool line_open_ = false;
    std::string video_;
};

int usage_error(command_lines& lines, const std::string& message) {
    lines.writer.err(prefix + message);
    lines.writer.err_raw(usage_text());
    return 2;
}

// What the user typed, as a line shows it: escaped, between the language's
// quotation marks.
QString shown_value(const std::string& typed) {
    return QString::fromStdString(tarnquill::messages::quoted_in_words(tarnquill::printable(typed)));
}

// Why a --seed or --first-index value can't be used, or "" when it can.
enum value_kind { seed_value, first_index_value };
std::string number_problem(value_kind what, const std::string& value, std::uint64_t& number) {
    switch (tarnquill::read_decimal(value, number)) {
    case tarnquill::number_read::whole: return {};
    case tarnquill::number_read::not_whole:
        return (what == seed_value ? QCoreApplication::translate("batch", "the seed %1 is not a whole number")
                                   : QCoreApplication::translate("batch", "the first index %1 is not a whole number"))
            .arg(shown_value(value))
            .toStdString();
    case tarnquill::number_read::out_of_range: break;
    }
    return (what == seed_value
                ? QCoreApplication::translate("batch", "the seed %1 is out of range: it must be from 0 to %2")
                : QCoreApplication::translate("batch", "the first index %1 is out of range: it must be from 0 to %2"))
        .arg(shown_value(value), QString::number(UINT64_MAX))
        .toStdString();
}

// The choice among `choices` (offered_backgrounds, ...) that `value` names,
// into `chosen`; else `refusal` with the value shown in it.
template <typename Choice, std::size_t count>
std::string choose(const tarnquill::offered<Choice> (&choices)[count], const std::string& value, Choice& chosen,
                   const QString& refusal) {
    const Choice* named = tarnquill::choice_named(choices, value);
    if (!named) return refusal.arg(shown_value(value)).toStdString();
    chosen = *named;
    return {};
}

// "1920x1080": two whole numbers from 16 to 16384.
bool parse_box(const std::string& text, tarnquill::fit_box& box) {
    const std::size_t x = text.find_first_of("xX");
    std::uint64_t width = 0, height = 0;
    if (x == std::string::npos || tarnquill::read_decimal(text.substr(0, x), width) != tarnquill::number_read::whole ||
        tarnquill::read_decimal(text.substr(x + 1), height) != tarnquill::number_read::whole)
        return false;
    if (width < 16 || height < 16 || width > 16384 || height > 16384) return false;
    box = {static_cast<int>(width), static_cast<int>(height)};
    return true;
}

// SIGINT, SIGTERM, SIGHUP and SIGQUIT (Ctrl-C, a stop, a closed terminal or
// a dropped session) stop the batch as Cancel does, and the program then
// ends by that signal, so the shell of a script sees it and stops too; a
// second one ends the program at once. They are blocked in every thread
// (made before any other thread starts, which inherits the mask) and taken
// by a thread of their own, which requests the batch's stop.
class stop_signals {
public:
    stop_signals() {
        sigset_t taken = handled();
        pthread_sigmask(SIG_BLOCK, &taken, nullptr);
        thread_ = std::thread([this] { take(); });
    }
    stop_signals(const stop_signals&) = delete;
    stop_signals& operator=(const stop_signals&) = delete;
    ~stop_signals() {
        ending_ = true;
        pthread_kill(thread_.native_handle(), wake_signal);
        thread_.join();
    }

    std::stop_token token() const { return stop_.get_token(); }
    // The signal that stopped the batch, 0 for none.
    int received() const { return received_; }

private:
    // What wakes the thread at the end.
    static constexpr int wake_signal = SIGUSR1;
    static sigset_t handled() {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, wake_signal}) sigaddset(&set, s);
        return set;
    }

    void take() {
        const sigset_t waited = handled();
        for (;;) {
            int signal = 0;
            if (sigwait(&waited, &signal) != 0) continue;
            if (signal == wake_signal) {
                if (ending_) return;
                continue;
            }
            if (received_ == 0) {
                received_ = signal;
                stop_.request_stop();
                continue;
            }
            tarnquill::end_by_signal(signal);  // the second: at once
        }
    }


    std::stop_source stop_;
    std::atomic<int> received_{0};
    std::atomic<bool> ending_{false};
    std::thread thread_;
};

struct options {
    std::vector<std::string> positional;
    bool seeded = false;
    std::uint64_t seed = 0;
    tarnquill::batch_request request;  // its folders and count from `positional`
};

// A negative count ("-4") is an argument, not an option.
bool is_option(const std::string& arg) { return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9'); }

// The options that take a value, each named once: what its value sets, and
// why a value can't be used ("" when it can). Values are shown escaped, as
// names are: what was typed can't drive the terminal.
struct value_option {
    const char* name;
    std::string (*take)(const std::string& value, options& o);
};
const value_option value_options[] = {
    {"--seed",
     [](const std::string& value, options& o) {
         std::string problem = number_problem(seed_value, value, o.seed);
         o.seeded = problem.empty();
         return problem;
     }},
    {"--output",
     [](const std::string& value, options& o) {
         if (value.empty()) return said(QT_TRANSLATE_NOOP("batch", "--output needs a folder"));
         o.request.output_folder = value;
         return std::string();
     }},
    {"--first-index", [](const std::string& value,
                         options& o) { return number_problem(first_index_value, value, o.request.first_index); }},
    {"--fit",
     [](const std::string& value, options& o) {
         if (parse_box(value, o.request.video.box)) return std::string();
         return QCoreApplication::translate("batch", "the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384")
             .arg(shown_value(value))
             .toStdString();
     }},
    {"--background",
     [](const std::string& value, options& o) {
         return choose(tarnquill::offered_backgrounds, value, o.request.video.background,
                       QCoreApplication::translate("batch", "the background %1 is not black or blur"));
     }},
    {"--transition",
     [](const std::string& value, options& o) {
         return choose(tarnquill::offered_transitions, value, o.request.video.transition,
                       QCoreApplication::translate("batch", "the transition %1 is not cut or crossfade"));
     }},
    {"--motion",
     [](const std::string& value, options& o) {
         return choose(tarnquill::offered_motions, value, o.request.video.motion,
                       QCoreApplication::translate("batch", "the motion %1 is not none or pan-zoom"));
     }},
};

// Reads the command line into `o`; returns -1 to go on, else an exit status.
int parse_arguments(const std::vector<std::string>& argv, options& o, command_lines& lines) {
    bool options_done = false;
    std::vector<std::string> given;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        if (options_done || !is_option(arg)) {
            o.positional.push_back(arg);
        } else if (arg == "--") {
            options_done = true;
        } else if (arg == "--help") {
            std::string text = usage_text();
            text.pop_back();  // the line's end is the writer's
            lines.writer.out(text);
            return 0;
        } else if (arg == "--version") {
            lines.writer.out(std::string("tarnquill-batch ") + TARNQUILL_VERSION);
            return 0;
        } else {
            const std::size_t equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            const auto option = std::find_if(std::begin(value_options), std::end(value_options),
                                             [&](const value_option& v) { return name == v.name; });
            if (option == std::end(value_options))
                return usage_error(
                    lines,
                    QCoreApplication::translate("batch", "unknown option %1").arg(shown_value(arg)).toStdString());
            // One value each: a second would silently win over the first.
            if (std::find(given.begin(), given.end(), name) != given.end())
                return usage_error(lines, QCoreApplication::translate("batch", "%1 is given more than once")
                                              .arg(QString::fromStdString(name))
                                              .toStdString());
            given.push_back(name);
            if (equals == std::string::npos && i + 1 >= argv.size())
                return usage_error(lines, QCoreApplication::translate("batch", "%1 needs a value")
                                              .arg(QString::fromStdString(arg))
                                              .toStdString());
            const std::string value = equals != std::string::npos ? arg.substr(equals + 1) : argv[++i];
            if (const std::string problem = option->take(value, o); !problem.empty())
                return usage_error(lines, problem);
        }
    }
    if (o.positional.size() != 3)
        return usage_error(lines, said(QT_TRANSLATE_NOOP("batch", "expected IMAGE_FOLDER AUDIO_FOLDER COUNT")));
    o.request.image_folder = o.positional[0];
    o.request.audio_folder = o.positional[1];
    o.request.count_text = o.positional[2];
    return -1;
}

void command_lines::progress(const tarnquill::batch_progress& p) {
    if (!terminal_) return;
    const QString video = QString::fromStdString(video_);
    const QString line = p.seconds_left
                             ? QCoreApplication::translate("batch", "%1: frame %2 of %3, %4")
                                   .arg(video, QLocale().toString(p.done), QLocale().toString(p.total),
                                        QString::fromStdString(tarnquill::messages::time_left_text(*p.seconds_left)))
                             : QCoreApplication::translate("batch", "%1: frame %2 of %3")
                                   .arg(video, QLocale().toString(p.done), QLocale().toString(p.total));
    // Clears what a longer line before left.
    writer.err_raw(std::string("\r").append(line.toStdString()).append("\x1b[K"));
    line_open_ = true;
    if (p.done == p.total) end_progress_line();
}

// The videos are made; a line that could not be printed (a closed pipe, a
// full disk) still makes the run's status say so, as GNU tools do.
int written_status(command_lines& lines, int status) {
    if (lines.writer.all_written()) return status;
    std::cerr.clear();
    lines.writer.err(prefix +
                     said(QT_TRANSLATE_NOOP("batch", "a line could not be written to standard output or error")));
    return status == 0 ? 3 : status;
}

}  // namespace

int main(int argc, char** argv) {
    // Before any thread starts.
    stop_signals stopper;
    tarnquill::set_up_process();
    // Qt's core only for the catalogue of the user's language; no display.
    // The command's own arguments, all of them: Qt's core would take the
    // ones it knows (-qmljsdebugger=...) out of argv, so it sees none.
    const std::vector<std::string> arguments(argv, argv + argc);
    int qt_arguments = 1;
    QCoreApplication application(qt_arguments, argv);
    tarnquill::messages::use_users_language();
    command_lines lines;
    options o;
    if (const int status = parse_arguments(arguments, o, lines); status >= 0) return status;
    if (o.seeded) tarnquill::seed_random_generator(o.seed);
    o.request.stop = stopper.token();
    // A reader that went away (`| head`) must not end the batch: the videos
    // are the work. Writes to it fail instead, and the status says so.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        tarnquill::create_multiple_videos(o.request, lines);
    } catch (const tarnquill::batch_cancelled&) {
        lines.end_progress_line();
        lines.writer.err(prefix +
                         QCoreApplication::translate(
                             "batch", "stopped by %1; the video in progress was not kept, finished videos stay")
                             .arg(signal_name(stopper.received()))
                             .toStdString());
        std::cout.flush();
        std::cerr.flush();
        tarnquill::end_by_signal(stopper.received());
    } catch (const std::exception& failure) {
        lines.end_progress_line();
        lines.writer.err(prefix + tarnquill::messages::failure_text(failure));
        return written_status(lines, 1);
    }
    return written_status(lines, 0);
}
