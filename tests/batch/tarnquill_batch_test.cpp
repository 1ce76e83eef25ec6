// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"

using tarnquill::check::folder_entries;
using tarnquill::check::scratch_folder;
namespace samples = tarnquill::samples;
namespace fs = std::filesystem;

extern char** environ;

namespace {

// The commands run in English, whatever the machine's language, unless a
// test says otherwise.
const bool in_english = [] {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    return setenv("LANG", "C.UTF-8", 1) == 0;
}();

struct run_result {
    int status = -1;      // as a shell shows it: 128 + the signal that ended it
    int ended_by = 0;     // the signal that ended it, if one did
    std::string out, err;
};

// Starts tarnquill-batch with `args` in `folder`, its output going to files
// named by `tag` there (or, with `closed_output`, with standard output and
// error closed).
pid_t start_command(const std::string& folder, std::vector<std::string> args, const std::string& tag = "",
                    bool closed_output = false) {
    args.insert(args.begin(), TARNQUILL_BATCH_COMMAND);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = folder + "/.stdout" + tag, err = folder + "/.stderr" + tag;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (closed_output) {
        posix_spawn_file_actions_addclose(&actions, 1);
        posix_spawn_file_actions_addclose(&actions, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for a started command; status 128 + N when signal N ended it.
run_result finish_command(const std::string& folder, pid_t pid, const std::string& tag = "") {
    run_result r;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid) {
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
        r.ended_by = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    const std::string out = folder + "/.stdout" + tag, err = folder + "/.stderr" + tag;
    r.out = tarnquill::check::read_file(out);
    r.err = tarnquill::check::read_file(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

// Runs tarnquill-batch with `args` in `folder`, capturing its output.
run_result run_command(const std::string& folder, std::vector<std::string> args) {
    return finish_command(folder, start_command(folder, std::move(args)));
}

// A folder of photos and music in `root`.
void make_media(const scratch_folder& root, int width, int height, double music_seconds = 1) {
    fs::create_directories(root / "images");
    fs::create_directories(root / "audio");
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(root / ("images/p" + std::to_string(i) + ".jpg"),
                            samples::photo_like_picture(width, height, static_cast<std::uint32_t>(i)));
    samples::write_music(root / "audio/s.mp3", {music_seconds, 22050, 1});
}

// Hidden files of the pattern the batch writes to.
std::vector<std::string> temporary_files(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : folder_entries(folder))
        if (name.rfind(".created_video_", 0) == 0) found.push_back(name);
    return found;
}

// Polls until `done` holds (at most a minute).
template <typename Condition>
bool eventually(Condition&& done) {
    for (int i = 0; i < 6000; ++i) {
        if (done()) return true;
        usleep(10000);
    }
    return false;
}

}  // namespace

TEST(BatchCommand, ExitStatusAndOutputAsDocumented) {
    scratch_folder root;
    make_media(root, 32, 24);

    struct command_case {
        std::vector<std::string> args;
        int status;
        const char* out;      // exact standard output
        const char* err_has;  // a part of standard error
        const char* made;     // a file that must exist afterwards ("" for none)
    };
    const command_case cases[] = {
        {{"--help"}, 0, nullptr, "", ""},
        {{"--version"}, 0, "tarnquill-batch " TARNQUILL_VERSION "\n", "", ""},
        {{"--first-index", "-1", "images", "audio", "1"}, 2, "", "the first index '-1' is not a whole number", ""},
        {{"--fit", "1920", "images", "audio", "1"}, 2, "", "the size '1920' is not WIDTHxHEIGHT", ""},
        {{"--fit=8x8", "images", "audio", "1"}, 2, "", "sides from 16 to 16384", ""},
        {{"--background", "grey", "images", "audio", "1"}, 2, "", "the background 'grey' is not black or blur", ""},
        {{"--background=blur", "--background=black", "images", "audio", "1"},
         2,
         "",
         "--background is given more than once",
         ""},
        {{"--background=blur", "--fit", "64x48", "--output", "blurred", "images", "audio", "1"},
         0,
         "Videos created.\n",
         "created_video_0.mp4: ",
         "blurred/created_video_0.mp4"},
        {{"--first-index=7", "--fit", "16x16", "images", "audio", "1"},
         0,
         "Videos created.\n",
         "created_video_7.mp4: ",
         "videos/created_video_7.mp4"},
        {{}, 2, "", "usage: tarnquill-batch", ""},
        {{"images", "audio"}, 2, "", "expected IMAGE_FOLDER AUDIO_FOLDER COUNT", ""},
        {{"--seed", "x", "images", "audio", "1"}, 2, "", "the seed 'x' is not a whole number", ""},
        {{"--seed", "99999999999999999999", "images", "audio", "1"},
         2,
         "",
         "the seed '99999999999999999999' is out of range: it must be from 0 to 18446744073709551615",
         ""},
        {{"--first-index=18446744073709551616", "images", "audio", "1"},
         2,
         "",
         "the first index '18446744073709551616' is out of range",
         ""},
        // Values are escaped as names are: no terminal escape, no reversed text.
        {{"--fit", "\x1b]0;owned\x07", "images", "audio", "1"}, 2, "", "the size '\\x1b]0;owned\\x07' is not", ""},
        {{"--seed", "1\u202e2", "images", "audio", "1"}, 2, "", "the seed '1\\u202e2' is not a whole number", ""},
        {{"--fast", "images", "audio", "1"}, 2, "", "unknown option '--fast'", ""},
        // Qt's own options are the command's arguments like any others.
        {{"--", "-qmljsdebugger=x", "images", "audio", "1"}, 2, "", "expected IMAGE_FOLDER AUDIO_FOLDER COUNT", ""},
        {{"images", "audio", "1", "-qmljsdebugger=port:1234,block"},
         2,
         "",
         "unknown option '-qmljsdebugger=port:1234,block'",
         ""},
        {{"--transition", "fade", "images", "audio", "1"}, 2, "", "the transition 'fade' is not cut or crossfade", ""},
        {{"--transition=crossfade", "--fit", "64x48", "--output", "faded", "images", "audio", "1"},
         0,
         "Videos created.\n",
         "created_video_0.mp4: ",
         "faded/created_video_0.mp4"},
        {{"--output"}, 2, "", "--output needs a value", ""},
        {{"images", "audio", "2.5"},
         1,
         "",
         "tarnquill-batch: the number of videos '2.5' is not a whole number",
         "videos"},
        {{"missing", "audio", "1"}, 1, "", "cannot list the image folder 'missing'", "videos"},
        {{"images", "audio", "-4"}, 0, "Videos created.\n", "", "videos"},
        {{"--seed=5", "--output", "out dir", "images", "audio", "1"},
         0,
         "Videos created.\n",
         "created_video_0.mp4: ",
         "out dir/created_video_0.mp4"},
        {{"-x", "images", "audio", "1"}, 2, "", "unknown option '-x'", ""},
        {{"--seed", "1", "--seed=2", "images", "audio", "1"}, 2, "", "--seed is given more than once", ""},
        {{"--output", "a file", "images", "audio", "1"},
         1,
         "",
         "cannot write videos into 'a file': it is not a folder",
         ""},
        {{"--output", "nowhere", "images", "audio", "1"},
         1,
         "",
         "cannot write videos into 'nowhere': it is a link to something that does not exist",
         ""},
        {{"--", "images", "audio", "-4"}, 0, "Videos created.\n", "", "videos"},
    };
    std::ofstream(root / "a file") << "not a folder";
    fs::create_symlink(root / "missing", root / "nowhere");
    for (const command_case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        fs::remove_all(root / "videos");
        const run_result r = run_command(root.path, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.out) {
            EXPECT_EQ(r.out, c.out);
        } else {
            EXPECT_EQ(r.out.rfind("usage: tarnquill-batch", 0), 0u) << r.out;
        }
        EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        if (*c.made) {
            EXPECT_TRUE(fs::exists(root / c.made));
        }
    }

    // The same seed gives the same plan.
    const run_result first = run_command(root.path, {"--seed", "77", "--output", "a", "images", "audio", "1"});
    const run_result second = run_command(root.path, {"--seed", "77", "--output", "b", "images", "audio", "1"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, second.err);
    EXPECT_NE(first.err.find("photos p"), std::string::npos) << first.err;
}

// Three jobs, each with its own seed and first index, write slices of one
// batch into one folder at the same time: every name once, every video whole.
TEST(BatchCommand, SlicesOfOneBatchShareAFolder) {
    scratch_folder root;
    make_media(root, 64, 48);
    std::vector<pid_t> jobs;
    for (int job = 0; job < 3; ++job) {
        jobs.push_back(start_command(root.path,
                                     {"--seed", std::to_string(100 + job), "--first-index", std::to_string(2 * job),
                                      "--output", "shared", "images", "audio", "2"},
                                     std::to_string(job)));
    }
    for (int job = 0; job < 3; ++job) {
        const run_result r = finish_command(root.path, jobs[static_cast<std::size_t>(job)], std::to_string(job));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "Videos created.\n");
        for (int k : {2 * job, 2 * job + 1})
            EXPECT_NE(r.err.find("created_video_" + std::to_string(k) + ".mp4: "), std::string::npos) << r.err;
    }
    std::vector<std::string> expected;
    for (int k = 0; k < 6; ++k) expected.push_back("created_video_" + std::to_string(k) + ".mp4");
    EXPECT_EQ(folder_entries(root / "shared"), expected);
    for (const std::string& name : expected) {
        const tarnquill::check::decoded_video v = tarnquill::check::decode_video(root / ("shared/" + name));
        EXPECT_TRUE(v.decoder_messages.empty()) << name;
        EXPECT_GE(v.video_seconds, 14) << name;
        EXPECT_NEAR(v.audio_seconds, v.video_seconds, 0.05) << name;
    }
}

// SIGINT, SIGTERM, SIGHUP and SIGQUIT stop a batch as Cancel does: the video
// in progress leaves nothing, finished ones stay, one line says so, and the
// program ends by the signal (no core file for SIGQUIT), as the shell of a
// script must see it to stop too.
TEST(BatchCommand, SignalsStopTheBatchLikeCancel) {
    scratch_folder root;
    make_media(root, 320, 240);
    const std::pair<int, const char*> signals[] = {
        {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};
    for (const auto& [signal, name] : signals) {
        SCOPED_TRACE(name);
        fs::remove_all(root / "videos");
        const pid_t pid = start_command(root.path, {"images", "audio", "1000"});
        ASSERT_TRUE(eventually([&] { return fs::exists(root / "videos/created_video_0.mp4"); }));
        kill(pid, signal);
        const run_result r = finish_command(root.path, pid);
        EXPECT_EQ(r.ended_by, signal) << r.status << " " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("tarnquill-batch: stopped by " + std::string(name) +
                             "; the video in progress was not kept"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(temporary_files(root / "videos").empty());
        const std::vector<std::string> made = folder_entries(root / "videos");
        ASSERT_GE(made.size(), 1u);
        for (const std::string& video : made)
            EXPECT_TRUE(tarnquill::check::decode_video(root / ("videos/" + video)).decoder_messages.empty());
        EXPECT_FALSE(fs::exists(root / "core"));
    }

    // Ctrl-C in a shell loop (the whole process group gets it) stops the
    // loop: the second batch never starts.
    const std::string loop = std::string("for d in a b; do '") + TARNQUILL_BATCH_COMMAND +
                             "' --output \"$d\" images audio 1000 2>/dev/null; done; touch loop-went-on";
    std::vector<std::string> args = {"/bin/bash", "-c", loop};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, root.path.c_str());
    pid_t shell = -1;
    ASSERT_EQ(posix_spawn(&shell, argv[0], &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ASSERT_TRUE(eventually([&] { return fs::exists(root / "a/created_video_0.mp4"); }));
    kill(-shell, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(shell, &status, 0), shell);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_FALSE(fs::exists(root / "b"));
    EXPECT_FALSE(fs::exists(root / "loop-went-on"));
}

// With standard output and error closed, what the batch prints (here the
// warning of a frame beyond level 5.1) can't land in a video: the earlier
// video is replaced by a good one.
TEST(BatchCommand, ClosedOutputNeverReachesAVideo) {
    scratch_folder root;
    fs::create_directories(root / "images");
    fs::create_directories(root / "audio");
    // Wide and tall strips: any plan draws both, for a 4112x2320 frame.
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(
            root / ("images/p" + std::to_string(i) + ".jpg"),
            samples::flat_picture(i % 2 ? 4112 : 16, i % 2 ? 16 : 2320, static_cast<std::uint8_t>(20 * i), 90, 160));
    samples::write_music(root / "audio/s.mp3", {1, 22050, 1});
    ASSERT_EQ(run_command(root.path, {"--fit", "64x64", "images", "audio", "1"}).status, 0);
    const std::string video = root / "videos/created_video_0.mp4";
    const std::string earlier = tarnquill::check::read_file(video);

    const pid_t pid = start_command(root.path, {"images", "audio", "1"}, "", true);
    // The program put /dev/null where its output was.
    for (int fd : {1, 2}) {
        const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
        EXPECT_TRUE(eventually([&] {
            std::error_code ec;
            return fs::read_symlink(link, ec) == "/dev/null";
        })) << fd;
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string now = tarnquill::check::read_file(video);
    EXPECT_NE(now, earlier);
    EXPECT_EQ(now.substr(4, 4), "ftyp");
    const tarnquill::check::decoded_video v = tarnquill::check::decode_video(video);
    EXPECT_TRUE(v.decoder_messages.empty());
    EXPECT_EQ(v.width, 4112);
    EXPECT_TRUE(temporary_files(root / "videos").empty());
}

// A batch killed outright leaves its temporary file; the next batch into that
// folder removes it, and only it: not a file another batch is writing now,
// not other names, not other folders.
TEST(BatchCommand, NextBatchRemovesWhatAKilledOneLeft) {
    scratch_folder root;
    make_media(root, 1280, 960, 20);
    const pid_t pid = start_command(root.path, {"images", "audio", "1000"});
    ASSERT_TRUE(eventually([&] { return fs::exists(root / "videos") && !temporary_files(root / "videos").empty(); }));
    kill(pid, SIGKILL);
    EXPECT_EQ(finish_command(root.path, pid).status, 128 + SIGKILL);
    const std::vector<std::string> stale = temporary_files(root / "videos");
    ASSERT_EQ(stale.size(), 1u);

    const std::string live = root / "videos/.created_video_77.mp4.AbC123";
    const int live_fd = open(live.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(live_fd, LOCK_EX), 0);
    const std::vector<std::string> others = {"notes.txt", ".created_video_1.mp4.tmp", ".created_video_x.mp4.ABCDEF"};
    for (const std::string& name : others) std::ofstream(root / ("videos/" + name)) << "keep";
    fs::create_directories(root / "videos/sub");
    std::ofstream(root / "videos/sub/.created_video_2.mp4.ABCDEF") << "keep";
    std::ofstream(root / ".created_video_3.mp4.ABCDEF") << "keep";

    const run_result r = run_command(root.path, {"images", "audio", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    close(live_fd);
    std::vector<std::string> left = folder_entries(root / "videos");
    EXPECT_EQ(std::count(left.begin(), left.end(), stale[0]), 0);
    for (const std::string& kept :
         {std::string(".created_video_77.mp4.AbC123"), others[0], others[1], others[2], std::string("sub")})
        EXPECT_EQ(std::count(left.begin(), left.end(), kept), 1) << kept;
    EXPECT_TRUE(fs::exists(root / "videos/sub/.created_video_2.mp4.ABCDEF"));
    EXPECT_TRUE(fs::exists(root / ".created_video_3.mp4.ABCDEF"));
}

// The videos are the work: a reader of the batch's lines that goes away
// (`| head -c 10`) or a full disk under them stops no video. Every video is
// made, and the status says a line was lost.
TEST(BatchCommand, LostLinesStopNoVideo) {
    scratch_folder root;
    make_media(root, 32, 24);
    struct lost_case {
        const char* name;
        bool closed_pipe;  // standard error a pipe nobody reads; else both on /dev/full
    };
    for (const lost_case& c : {lost_case{"closed pipe", true}, lost_case{"full disk", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "videos");
        std::vector<std::string> args = {TARNQUILL_BATCH_COMMAND, "--seed", "3", "images", "audio", "4"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        close(pipe_ends[0]);  // nobody will read
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (c.closed_pipe) {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 2);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/full", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addchdir_np(&actions, root.path.c_str());
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe_ends[1]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 3);
        EXPECT_EQ(folder_entries(root / "videos"),
                  (std::vector<std::string>{"created_video_0.mp4", "created_video_1.mp4", "created_video_2.mp4",
                                            "created_video_3.mp4"}));
    }
}

// A panorama too wide for level 5.1 (its side, not its size, is the limit):
// the line says its level and how to make it play.
TEST(BatchCommand, WarnsOfFramesTooWideToPlay) {
    scratch_folder root;
    fs::create_directories(root / "images");
    fs::create_directories(root / "audio");
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(root / ("images/p" + std::to_string(i) + ".jpg"),
                            samples::flat_picture(9000, 16, 90, 90, 200));
    samples::write_music(root / "audio/s.mp3", {1, 22050, 1});
    const run_result r = run_command(root.path, {"--seed", "2", "images", "audio", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning: created_video_0.mp4: the frame is 9000x16, H.264 level 6.0, beyond the 5.1 that "
                         "phones, TVs and hardware decoders play; --fit 3840x2160"),
              std::string::npos)
        << r.err;
}

// In German, as a user would start it (LANGUAGE and LANG), the command's
// lines are German and name the files and values as the English ones do.
TEST(BatchCommand, SpeaksTheUsersLanguage) {
    scratch_folder root;
    make_media(root, 32, 24);
    setenv("LANGUAGE", "de", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    const run_result box = run_command(root.path, {"--fit", "x\n1", "images", "audio", "1"});
    const run_result made = run_command(root.path, {"--seed", "4", "images", "audio", "1"});
    const run_result failed = run_command(root.path, {"missing", "audio", "1"});
    unsetenv("LANGUAGE");
    setenv("LANG", "C.UTF-8", 1);
    const run_result failed_in_english = run_command(root.path, {"missing", "audio", "1"});
    // The library's failure in German, naming the folder as the English one
    // does, between German quotation marks.
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err.rfind("tarnquill-batch: der Bilderordner „missing“ kann nicht gelesen werden: ", 0), 0u)
        << failed.err;
    EXPECT_EQ(failed_in_english.err.rfind("tarnquill-batch: cannot list the image folder 'missing': ", 0), 0u)
        << failed_in_english.err;
    EXPECT_EQ(box.status, 2);
    EXPECT_EQ(box.err.rfind("tarnquill-batch: die Größe „x\\n1“ hat nicht die Form BREITExHÖHE", 0), 0u) << box.err;
    EXPECT_NE(box.err.find("Aufruf: tarnquill-batch"), std::string::npos);
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "Videos erstellt.\n");
    EXPECT_EQ(made.err.rfind("created_video_0.mp4: ", 0), 0u) << made.err;
    EXPECT_NE(made.err.find(" Fotos × "), std::string::npos) << made.err;
    EXPECT_NE(made.err.find(", Musik s.mp3, Fotos p"), std::string::npos) << made.err;
}

// On a terminal set to another character set than UTF-8 (ISO-8859-1 for
// German, KOI8-R for Russian), every line comes in that set: the
// catalogue's words and the system's reasons in its bytes, and what it
// lacks escaped like a name's controls. A photo named with U+045B (UTF-8 d1 9b) never puts a raw 0x9b,
// which such a terminal reads as the start of a command, on its screen.
TEST(BatchCommand, WritesInTheTerminalsCharacterSet) {
    scratch_folder root;
    make_media(root, 32, 24);
    for (const std::string& name : folder_entries(root / "images")) fs::remove(root / ("images/" + name));
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(root / ("images/\u045b" + std::to_string(i) + ".jpg"),
                            samples::photo_like_picture(32, 24, static_cast<std::uint32_t>(i)));
    const std::string locales = root / "locales";
    fs::create_directories(locales);
    struct codeset_case {
        const char *locale, *source, *language, *created, *no_such_folder, *missing;
    };
    const codeset_case cases[] = {
        // „missing“ in ISO-8859-1, which lacks „ and “: as iconv writes them
        // in that locale (»missing«), and «missing» in KOI8-R, which lacks « and ».
        {"de_DE.ISO-8859-1", "de_DE", "de", "Videos erstellt.\n", "Datei oder Verzeichnis nicht gefunden",
         "\xbbmissing\xab"},
        // Видео созданы. Нет такого файла или каталога
        {"ru_RU.KOI8-R", "ru_RU", "ru", "\xf7\xc9\xc4\xc5\xcf \xd3\xcf\xda\xc4\xc1\xce\xd9.\n",
         "\xee\xc5\xd4 \xd4\xc1\xcb\xcf\xc7\xcf \xc6\xc1\xca\xcc\xc1", "<<missing>>"},
    };
    for (const codeset_case& c : cases) {
        SCOPED_TRACE(c.locale);
        const std::string codeset = std::string(c.locale).substr(6);
        const std::string made_locale = "localedef -i " + std::string(c.source) + " -f " + codeset + " '" + locales +
                                        "/" + c.locale + "' 2>/dev/null";
        ASSERT_EQ(std::system(made_locale.c_str()), 0) << "localedef (Debian's locales package) made no " << c.locale;
        setenv("LOCPATH", locales.c_str(), 1);
        setenv("LANG", c.locale, 1);
        setenv("LANGUAGE", c.language, 1);
        const run_result made = run_command(root.path, {"--seed", "4", "images", "audio", "1"});
        const run_result failed = run_command(root.path, {"images", "missing", "1"});
        unsetenv("LOCPATH");
        unsetenv("LANGUAGE");
        setenv("LANG", "C.UTF-8", 1);
        EXPECT_EQ(made.status, 0) << made.err;
        EXPECT_EQ(made.out, c.created);
        EXPECT_NE(made.err.find("\\u045b0.jpg"), std::string::npos) << made.err;
        EXPECT_NE(failed.err.find(c.missing), std::string::npos) << failed.err;
        EXPECT_NE(failed.err.find(c.no_such_folder), std::string::npos) << failed.err;
        for (const std::string* text : {&made.out, &made.err, &failed.err})
            EXPECT_EQ(text->find('\x9b'), std::string::npos) << *text;
    }
}

namespace {

// A memory control group of the test's own, under this process's, with a
// limit; removed at the end. Needs the rights to make one (root, or a
// delegated group): without them, `made` is false.
struct memory_group {
    std::string path, limit_file;
    bool made = false;
    memory_group() {
        std::ifstream cgroup("/proc/self/cgroup");
        std::string line, parent;
        while (std::getline(cgroup, line)) {
            const std::size_t first = line.find(':'), second = line.find(':', first + 1);
            if (first == std::string::npos || second == std::string::npos) continue;
            const std::string controllers = line.substr(first + 1, second - first - 1);
            const std::string group = line.substr(second + 1);
            if (controllers == "memory" || controllers.find("memory,") == 0 ||
                controllers.find(",memory") != std::string::npos) {
                parent = "/sys/fs/cgroup/memory" + group;
                limit_file = "memory.limit_in_bytes";
            } else if (line.rfind("0::", 0) == 0 && parent.empty() &&
                       fs::exists("/sys/fs/cgroup" + group + "/memory.max")) {
                parent = "/sys/fs/cgroup" + group;
                limit_file = "memory.max";
            }
        }
        if (parent.empty()) return;
        path = parent + "/tarnquill-test-" + std::to_string(getpid());
        made = ::mkdir(path.c_str(), 0755) == 0 && fs::exists(path + "/" + limit_file);
    }
    ~memory_group() {
        if (made) ::rmdir(path.c_str());
    }
    bool limit(std::uint64_t megabytes) {
        std::ofstream file(path + "/" + limit_file);
        file << (megabytes << 20);
        return static_cast<bool>(file.flush());
    }
    // tarnquill-batch with `args` in `folder`, inside the group from its start.
    run_result run(const std::string& folder, const std::vector<std::string>& args) {
        std::vector<std::string> shell = {"/bin/sh", "-c", "echo $$ > \"$0/cgroup.procs\" && exec \"$@\"", path,
                                          TARNQUILL_BATCH_COMMAND};
        shell.insert(shell.end(), args.begin(), args.end());
        return spawn(folder, shell);
    }
    // The group's page cache filled with `megabytes` of a file read twice
    // (so the kernel counts it active), as a batch's own videos, read back
    // once written, and its photos leave it.
    void fill_cache(const std::string& folder, std::uint64_t megabytes) {
        const std::string file = folder + "/.cache-filler";
        {
            std::ofstream out(file, std::ios::binary);
            const std::string block(1 << 20, 'x');
            for (std::uint64_t i = 0; i < megabytes; ++i) out << block;
        }
        // Out of this process's cache, so the group's reads bring it in.
        const int fd = ::open(file.c_str(), O_RDONLY);
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
        spawn(folder, {"/bin/sh", "-c", "echo $$ > \"$0/cgroup.procs\" && cat \"$1\" \"$1\" > /dev/null", path, file});
    }

private:
    static run_result spawn(const std::string& folder, std::vector<std::string> shell) {
        std::vector<char*> argv;
        for (std::string& a : shell) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (folder + "/.stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, (folder + "/.stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return finish_command(folder, pid);
    }
};

}  // namespace

// Under a memory limit that holds one video and the program's start-up, a
// batch makes every video, and so do the next batches, in the same group,
// after the videos of the first fill its page cache: what the kernel takes
// back when the group needs room is not counted as used, and what a video
// freed is handed back. With room for more at once (more key pictures on
// more threads), the videos take no more than their plans allow. Measured
// on a real control group, with the usage the kernel keeps live; the
// allocator's part shows in a build without sanitizers (scripts/test.sh
// runs one), whose allocators are their own.
TEST(BatchCommand, MakesEveryVideoUnderALimitThatHoldsOne) {
    memory_group group;
    if (!group.made) GTEST_SKIP() << "no memory control group of the test's own can be made here";
    scratch_folder root;
    make_media(root, 1280, 960);
    // The sanitizers' own bookkeeping grows with what is freed; kept small.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string kept = sanitizer ? sanitizer : "";
    setenv("ASAN_OPTIONS", (kept + ":quarantine_size_mb=8:thread_local_quarantine_size_kb=64").c_str(), 1);
    const struct {
        const char* name;
        std::vector<std::string> choices;
    } cases[] = {
        {"crossfade", {"--transition", "crossfade"}},
        {"pan and zoom with crossfade", {"--transition", "crossfade", "--motion", "pan-zoom"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> choices = {"--seed", "5", "--fit", "1080x1920", "--background", "blur"};
        choices.insert(choices.end(), c.choices.begin(), c.choices.end());
        // What one video needs and what the start-up leaves, from the
        // smallest limit the start-up lives through, which refuses the video.
        unsigned long need = 0, left = 0;
        std::uint64_t probed = 0;
        for (std::uint64_t limit = 32; limit <= 256 && need == 0; limit += 8) {
            ASSERT_TRUE(group.limit(limit));
            std::vector<std::string> args = choices;
            args.insert(args.end(), {"--output", "probe", "images", "audio", "1"});
            const run_result probe = group.run(root.path, args);
            if (probe.status > 128) continue;  // the start-up did not fit
            const std::size_t at = probe.err.find("needs about ");
            ASSERT_NE(at, std::string::npos) << "a video made within " << limit << " MB: " << probe.err;
            ASSERT_EQ(std::sscanf(probe.err.c_str() + at, "needs about %lu MB of memory, and %lu MB are available",
                                  &need, &left),
                      2)
                << probe.err;
            probed = limit;
        }
        if (need == 0) GTEST_SKIP() << "the start-up alone exceeds 256 MB here";
        const std::uint64_t start_up = probed - std::min<std::uint64_t>(left, probed);
        // Clean page cache the group's limit makes the kernel take back; each
        // batch's videos add theirs for the next.
        ASSERT_TRUE(group.limit(need + start_up + 24));
        group.fill_cache(root.path, need);
        for (const std::uint64_t room : {24, 64, 128}) {
            const std::string output = "room-" + std::to_string(room);
            SCOPED_TRACE(output + " MB");
            ASSERT_TRUE(group.limit(need + start_up + room));
            std::vector<std::string> args = choices;
            args.insert(args.end(), {"--output", output, "images", "audio", "4"});
            const run_result batch = group.run(root.path, args);
            EXPECT_EQ(batch.status, 0) << batch.err;
            EXPECT_EQ(folder_entries(root / output).size(), 4u) << batch.err;
        }
    }
    setenv("ASAN_OPTIONS", kept.c_str(), 1);
}
