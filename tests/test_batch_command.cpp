/*
 * Runs the batch program as a separate process and checks what a user of the command line sees:
 * exit status, both output streams and the files left behind. Each run starts in a scratch folder
 * that holds the photos and the song, so the arguments can be relative paths. Output goes through
 * two temporary files there, read once the process has ended. A table of cases covers usage
 * mistakes, failures and successes, and two runs with one seed are then compared.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"

using tarnquill::check::scratch_folder;
namespace samples = tarnquill::samples;
namespace fs = std::filesystem;

// POSIX leaves this declaration to the program; it hands the child this process's environment.
extern char** environ;

namespace {

// A status of -1 means the command did not start or did not exit by itself, for example when a
// signal ended it.
struct run_result {
    int status = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs tarnquill-batch with `args` in `folder`, capturing its output.
run_result run_command(const std::string& folder, std::vector<std::string> args) {
    args.insert(args.begin(), TARNQUILL_BATCH_COMMAND);
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which must not change until the spawn is
    // done. The list ends with a null pointer, as exec requires.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = folder + "/.stdout", err = folder + "/.stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the child, in the order added, before the program starts.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    run_result r;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Waiting first ensures the child has finished writing before its output is read.
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = slurp(out);
    r.err = slurp(err);
    // Removed so that the folder keeps only what the command itself made.
    fs::remove(out);
    fs::remove(err);
    return r;
}

}  // namespace

TEST(BatchCommand, ExitStatusAndOutputAsDocumented) {
    scratch_folder root;
    fs::create_directories(root / "images");
    fs::create_directories(root / "audio");
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(root / ("images/p" + std::to_string(i) + ".jpg"), samples::photo_like_picture(32, 24, i));
    samples::write_music(root / "audio/s.mp3", {1, 22050, 1});

    // A null `out` stands for help text, of which only the beginning is checked. An empty
    // `err_has` matches whatever was printed.
    struct command_case {
        std::vector<std::string> args;
        int status;
        const char* out;         // exact standard output
        const char* err_has;     // a part of standard error
        const char* made;        // a file that must exist afterwards ("" for none)
    };
    // Status 2 marks a command line that can't be used, 1 a batch that failed, and 0 success. A
    // count of -4 succeeds without making a video, yet the output folder still appears.
    const command_case cases[] = {
        {{"--help"}, 0, nullptr, "", ""},
        {{}, 2, "", "usage: tarnquill-batch", ""},
        {{"images", "audio"}, 2, "", "expected IMAGE_FOLDER AUDIO_FOLDER COUNT", ""},
        {{"--seed", "x", "images", "audio", "1"}, 2, "", "the seed 'x' is not a whole number", ""},
        {{"--fast", "images", "audio", "1"}, 2, "", "unknown option '--fast'", ""},
        {{"--output"}, 2, "", "--output needs a value", ""},
        {{"images", "audio", "2.5"}, 1, "", "tarnquill-batch: the number of videos '2.5' is not a whole number", "videos"},
        {{"missing", "audio", "1"}, 1, "", "cannot list the image folder 'missing'", "videos"},
        {{"images", "audio", "-4"}, 0, "Videos created.\n", "", "videos"},
        {{"--seed=5", "--output", "out dir", "images", "audio", "1"}, 0, "Videos created.\n",
         "created_video_0.mp4: ", "out dir/created_video_0.mp4"},
    };
    for (const command_case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        // Without this, a folder left by an earlier case would satisfy the `made` check of a later
        // one.
        fs::remove_all(root / "videos");
        const run_result r = run_command(root.path, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.out) {
            EXPECT_EQ(r.out, c.out);
        } else {
            EXPECT_EQ(r.out.rfind("usage: tarnquill-batch", 0), 0u) << r.out;
        }
        EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
        if (*c.made) {
            EXPECT_TRUE(fs::exists(root / c.made));
        }
    }

    // The same seed gives the same plan.
    const run_result first = run_command(root.path, {"--seed", "77", "--output", "a", "images", "audio", "1"});
    // Only the output folder differs from the first run, so the text on standard error must not
    // depend on it.
    const run_result second = run_command(root.path, {"--seed", "77", "--output", "b", "images", "audio", "1"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, second.err);
    // Two empty outputs would also be equal; this shows that a plan naming photos such as p0.jpg
    // was printed.
    EXPECT_NE(first.err.find("images p"), std::string::npos) << first.err;
}
