// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/base/names.hpp"
#include "slideshow/photos/jpeg_photo.hpp"
#include "slideshow/render_setup.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// Seven good photos, good music and an output folder holding an earlier
// video of the name about to be written.
struct bad_input_setup {
    scratch_folder root;
    slideshow_plan plan;
    std::string videos = root / "videos";
    std::string output = videos + "/created_video_0.mp4";
    bad_input_setup() {
        fs::create_directories(root / "images");
        std::vector<std::string> images;
        for (int i = 0; i < 7; ++i) {
            images.push_back(root / ("images/ph\u00f6to " + std::to_string(i) + ".jpg"));
            samples::write_jpeg(images.back(), samples::photo_like_picture(64, 48, static_cast<std::uint32_t>(i)));
        }
        plan = plan_of(images, 2, root / "song.mp3");
        samples::write_music(plan.selected_audio, {2, 22050, 1});
        fs::create_directories(videos);
        std::ofstream(output) << "earlier video";
    }
    void replace_image(int index, const std::string& name, const std::function<void(const std::string&)>& make) {
        plan.selected_images[static_cast<std::size_t>(index)] = root / ("images/" + name);
        make(plan.selected_images[static_cast<std::size_t>(index)]);
    }
};

void write_text(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::vector<std::uint8_t> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The JPEG with its frame header (SOF0 or SOF2) claiming another size.
std::vector<std::uint8_t> claiming_size(std::vector<std::uint8_t> jpeg, int width, int height) {
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// The music with an ID3 tag in front holding a cover picture of `bytes`.
void put_cover_in_front(const std::string& music, std::size_t bytes) {
    std::ifstream in(music, std::ios::binary);
    const std::string sound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string body = std::string("\0image/jpeg\0\x03\0", 14) + "\xff\xd8" + std::string(bytes, '\0');
    const auto be32 = [](std::size_t n, int bits) {
        std::string out;
        for (int shift = 3; shift >= 0; --shift) out += static_cast<char>((n >> (shift * bits)) & ((1u << bits) - 1));
        return out;
    };
    const std::string frame = "APIC" + be32(body.size(), 8) + std::string(2, '\0') + body;
    std::ofstream(music, std::ios::binary)
        << "ID3" << std::string("\x03\0\0", 3) << be32(frame.size(), 7) << frame << sound;
}

std::string truncated_copy_of(const std::string& source, const std::string& target) {
    std::ifstream in(source, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(target, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    return target;
}

}  // namespace

TEST(BadInput, EachFailsCleanlyNamingTheFileAndReason) {
    struct bad_case {
        const char* name;
        std::function<void(bad_input_setup&)> spoil;
        std::function<std::string(const bad_input_setup&)> culprit;  // the path the message names
        const char* reason;
    };
    auto image3 = [](const bad_input_setup& s) { return s.plan.selected_images[3]; };
    auto audio = [](const bad_input_setup& s) { return s.plan.selected_audio; };
    auto output = [](const bad_input_setup& s) { return s.output; };
    const bad_case cases[] = {
        {"zero-byte .jpg", [](auto& s) { s.replace_image(3, "empty.jpg", [](auto& p) { write_text(p, ""); }); }, image3,
         "the file is empty"},
        {"truncated JPEG",
         [](auto& s) {
             s.replace_image(3, "cut.jpg", [&](auto& p) { truncated_copy_of(s.plan.selected_images[0], p); });
         },
         image3, "Premature end of JPEG file"},
        {"text named .jpg", [](auto& s) { s.replace_image(3, "notes.jpg", [](auto& p) { write_text(p, "hello\n"); }); },
         image3, "Not a JPEG file"},
        {"a few bytes claiming 16384x12288",
         [](auto& s) {
             s.replace_image(3, "claims.jpg", [&](auto& p) {
                 const std::vector<std::uint8_t> bytes =
                     claiming_size(bytes_of(s.plan.selected_images[0]), 16384, 12288);
                 std::ofstream(p, std::ios::binary)
                     .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
             });
         },
         image3, "too few for the 16384x12288 pixels it claims"},
        {"folder named c.jpg", [](auto& s) { s.replace_image(3, "c.jpg", [](auto& p) { fs::create_directory(p); }); },
         image3, "it is a folder, not a file"},
        {"photo deleted after the plan", [](auto& s) { fs::remove(s.plan.selected_images[3]); }, image3,
         "No such file or directory"},
        {"zero-byte .mp3", [](auto& s) { write_text(s.plan.selected_audio, ""); }, audio, "the file is empty"},
        {"one-byte .mp3", [](auto& s) { write_text(s.plan.selected_audio, "x"); }, audio,
         "it holds no sound that can be played"},
        {"tag-only .mp3",
         [](auto& s) {
             write_text(s.plan.selected_audio, std::string("ID3\x03\0\0\0\0\0\x0aTIT2\0\0\0\x02\0\0\0x", 21));
         },
         audio, "it holds no sound that can be played"},
        {"text named .mp3", [](auto& s) { write_text(s.plan.selected_audio, std::string(4000, 'x')); }, audio,
         "it holds no sound that can be played"},
        {"a cover picture over 64 MB",
         [](auto& s) { put_cover_in_front(s.plan.selected_audio, std::size_t{65} << 20); }, audio,
         "its first 64 MB hold no sound (a cover picture or tag that large is not read)"},
        {"output folder is a file",
         [](auto& s) {
             fs::remove_all(s.videos);
             write_text(s.videos, "a file");
             s.output = s.videos + "/created_video_0.mp4";
         },
         output, "Not a directory"},
        {"output folder gone", [](auto& s) { fs::remove_all(s.videos); }, output, "No such file or directory"},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        bad_input_setup s;
        c.spoil(s);
        const std::string message = failure_of([&] { render_slideshow(s.plan, s.output); });
        std::string quoted = "'";
        quoted.append(c.culprit(s)).append("'");
        EXPECT_NE(message.find(quoted), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        if (fs::is_directory(s.videos)) {
            EXPECT_EQ(folder_entries(s.videos), std::vector<std::string>{"created_video_0.mp4"});
            std::ifstream in(s.output);
            std::string kept;
            std::getline(in, kept);
            EXPECT_EQ(kept, "earlier video");
        }
    }
}

// A file name with a newline and a terminal escape in it: the failure stays
// one line, and the name can't drive the terminal it is printed on.
TEST(BadInput, NamesInMessagesStayOneLine) {
    bad_input_setup s;
    s.replace_image(3, "two\nlines \x1b[31mred\x1b[0m \xff.jpg", [](auto& p) { write_text(p, "not a photo"); });
    const std::string message = failure_of([&] { render_slideshow(s.plan, s.output); });
    EXPECT_NE(message.find("/images/two\\nlines \\x1b[31mred\\x1b[0m \\xff.jpg': Not a JPEG file"), std::string::npos)
        << message;
    EXPECT_EQ(message.find_first_of("\n\x1b"), std::string::npos);
    // Text that is UTF-8 stays as it is; C1 controls (such as CSI) are escaped.
    EXPECT_EQ(printable("Lieder f\u00fcr dich \u00e9t\u00e9 \U0001F600"),
              "Lieder f\u00fcr dich \u00e9t\u00e9 \U0001F600");
    EXPECT_EQ(printable("a\u009b31mb\tc\x7f"), "a\\u009b31mb\\tc\\x7f");
    // Bidirectional controls can't turn a line around, and a name's own
    // backslash can't pass for an escape.
    EXPECT_EQ(printable("photo\u202egpj.exe\u2066x\u2069"), "photo\\u202egpj.exe\\u2066x\\u2069");
    // Nor can a line separator break it, nor an invisible character (a
    // right-to-left mark, a zero-width space, a tag) or a space that is not
    // one hide in it.
    EXPECT_EQ(printable("a\u2028b\u200fc\u200bd\U000E0041e\u00a0f g"),
              "a\\u2028b\\u200fc\\u200bd\\U000e0041e\\u00a0f g");
    EXPECT_EQ(printable("a\\nb"), "a\\\\nb");
    EXPECT_NE(printable("a\\nb"), printable("a\nb"));
}

// A UNIX socket at `path`, as a running service leaves one.
void make_socket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    close(fd);
}

// Special files where photos or music belong, and music files made to cost
// time or memory: each fails its video at once (a hang would be ended by the
// alarm), naming the file, and leaves nothing.
TEST(BadInput, SpecialFilesFailAtOnceNamingThemselves) {
    struct special_case {
        const char* name;
        bool audio;  // in place of the music, or else of photo 3
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const special_case cases[] = {
        {"FIFO named .jpg", false, [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "it is not a regular file"},
        {"FIFO named .mp3", true, [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "it is not a regular file"},
        {"socket named .jpg", false, make_socket, "it is not a regular file"},
        {"socket named .mp3", true, make_socket, "it is not a regular file"},
        {".jpg linked to /dev/zero", false, [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "it is not a regular file"},
        {".mp3 linked to /dev/zero", true, [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "it is not a regular file"},
        {"1 GB of zeros named .mp3", true,
         [](const std::string& p) {
             std::ofstream(p).close();
             fs::resize_file(p, std::uintmax_t{1} << 30);
         },
         "it has no audio stream"},
        {"music over 1 GB", true,
         [](const std::string& p) {
             std::ofstream(p).close();
             fs::resize_file(p, (std::uintmax_t{1} << 30) + 1);
         },
         "the file is larger than 1024 MB, the most supported"},
    };
    for (const special_case& c : cases) {
        SCOPED_TRACE(c.name);
        bad_input_setup s;
        const std::string culprit = c.audio ? s.plan.selected_audio : s.root / "images/special.jpg";
        if (c.audio)
            fs::remove(culprit);
        else
            s.plan.selected_images[3] = culprit;
        c.make(culprit);
        const int status = in_child([&] {
            alarm(60);
            try {
                render_slideshow(s.plan, s.output);
            } catch (const std::exception& e) {
                const std::string message = e.what();
                if (message.find("'" + culprit + "'") != std::string::npos &&
                    message.find(c.reason) != std::string::npos)
                    return 0;
                std::fprintf(stderr, "%s\n", e.what());
                return 2;
            }
            return 1;
        });
        EXPECT_EQ(status, 0) << "1: no failure, 2: another failure, 100: killed (a hang)";
        EXPECT_EQ(folder_entries(s.videos), std::vector<std::string>{"created_video_0.mp4"});
    }
}

// Cancel asked for while a large photo is being decoded stops the decode
// within its next rows, not when the photo is done.
TEST(BadInput, CancelStopsALongDecode) {
    scratch_folder root;
    // A valid progressive photo with 20 scans: each passes over the whole
    // picture, so checking it takes a while.
    samples::jpeg_settings slow{90, true};
    slow.one_coefficient_per_scan = true;
    slow.scan_limit = 20;
    samples::write_jpeg(root / "slow.jpg", samples::flat_picture(8000, 6000, 90, 120, 200), slow);
    samples::write_music(root / "song.mp3", {2, 22050, 1});
    const slideshow_plan plan = plan_of({root / "slow.jpg"}, 2, root / "song.mp3");
    render_setup setup;
    stop_flag cancel;
    setup.stop = &cancel;
    std::chrono::steady_clock::time_point asked;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        asked = std::chrono::steady_clock::now();
        cancel.request();
    });
    EXPECT_THROW(render_slideshow(plan, root / "out.mp4", {}, setup), work_stopped);
    const auto ended = std::chrono::steady_clock::now();
    canceller.join();
    // The decode alone takes several times this.
    EXPECT_LT(ended - asked, std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(root / "out.mp4"));

    // Uncancelled, the same photo is fine.
    setup.stop = nullptr;
    render_slideshow(plan, root / "out.mp4", {}, setup);
    EXPECT_EQ(decode_video(root / "out.mp4").width, 8000);
}

// Output that can't be written, each in a child process: a full disk (a
// file-size limit makes every write past 16 KiB fail), and a folder the user
// may not write in (root may write anywhere, so the child becomes an
// ordinary user). The video fails with the system's reason and the earlier
// video of that name stays as it was.
TEST(BadInput, UnwritableOutputLeavesTheEarlierVideo) {
    struct unwritable_case {
        const char* name;
        std::function<void(bad_input_setup&)> before;  // in the parent
        std::function<bool()> in_child;                // false: the case can't be set up
        const char* reason;
    };
    const unwritable_case cases[] = {
        {"full disk", [](bad_input_setup&) {},
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{16 * 1024, 16 * 1024};
             return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         "File too large"},
        {"read-only folder",
         [](bad_input_setup& s) {
             fs::permissions(s.root.path, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
             fs::permissions(s.videos, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
         },
         [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }, "Permission denied"},
    };
    for (const unwritable_case& c : cases) {
        SCOPED_TRACE(c.name);
        bad_input_setup s;
        c.before(s);
        const int status = in_child([&] {
            if (!c.in_child()) return 3;
            try {
                render_slideshow(s.plan, s.output);
            } catch (const std::exception& e) {
                return std::string(e.what()).find(c.reason) != std::string::npos ? 0 : 2;
            }
            return 1;
        });
        EXPECT_EQ(status, 0) << "1: no failure, 2: another failure, 3: could not be set up";
        fs::permissions(s.videos, fs::perms::owner_all);
        EXPECT_EQ(folder_entries(s.videos), std::vector<std::string>{"created_video_0.mp4"});
        EXPECT_EQ(read_file(s.output), "earlier video");
    }
}

// Photos of 8000x6000 and 6000x8000: an 8000x8000 frame, beyond every H.264
// level, still made as planned; the video says so, and so does its warning.
TEST(BadInput, VeryLargePhotosWorkWithAWarning) {
    scratch_folder root;
    const slideshow_plan plan = plan_of({root / "wide.jpg", root / "tall.jpg"}, 2, root / "song.mp3");
    samples::write_jpeg(plan.selected_images[0], samples::flat_picture(8000, 6000, 200, 40, 40));
    samples::write_jpeg(plan.selected_images[1], samples::flat_picture(6000, 8000, 40, 200, 40));
    samples::write_music(plan.selected_audio, {2, 44100, 2});
    const made_video made = render_slideshow(plan, root / "big.mp4");
    EXPECT_EQ(made.level, beyond_every_h264_level);
    EXPECT_FALSE(made.plays_on_devices());
    EXPECT_EQ(made.width, 8000);
    EXPECT_EQ(made.height, 8000);
    for (int k = 0; k < 2; ++k) EXPECT_NE(frame_hash_after_seek(root / "big.mp4", k * 48), 0u);
}

// Photos made to cost time or memory rather than to fail: each fails at once
// with its reason, and the memory it took stays small (measured in a child
// process, which has nothing else to grow).
TEST(BadInput, CraftedPhotosFailWithinBoundedTimeAndMemory) {
    scratch_folder root;
    samples::write_jpeg(root / "small.jpg", samples::photo_like_picture(64, 48, 1));
    samples::write_jpeg(root / "small-progressive.jpg", samples::photo_like_picture(64, 48, 1), {90, true});
    samples::jpeg_settings many_scans{90, true};
    many_scans.one_coefficient_per_scan = true;
    samples::write_jpeg(root / "scans.jpg", samples::photo_like_picture(256, 256, 2), many_scans);
    // Within every single limit, but each scan passes over 48 megapixels.
    many_scans.scan_limit = 40;
    samples::write_jpeg(root / "work.jpg", samples::flat_picture(8000, 6000, 90, 120, 200), many_scans);
    struct crafted {
        const char* name;
        std::vector<std::uint8_t> data;
        const char* reason;
    };
    const crafted cases[] = {
        {"1135 progressive scans", bytes_of(root / "scans.jpg"), "it is saved in more than 500 progressive passes"},
        {"16000x12000 claimed over 2 KB", claiming_size(bytes_of(root / "small.jpg"), 16000, 12000),
         "too few for the 16000x12000 pixels it claims: the file is damaged or cut short"},
        {"progressive 16000x12000 claimed over 2 KB",
         claiming_size(bytes_of(root / "small-progressive.jpg"), 16000, 12000),
         "too few for the 16000x12000 pixels it claims: the file is damaged or cut short"},
        {"16384x16384 claimed", claiming_size(bytes_of(root / "small.jpg"), 16384, 16384),
         "the photo is 16384x16384 pixels; at most 201 megapixels are supported"},
        {"20000x100 claimed", claiming_size(bytes_of(root / "small.jpg"), 20000, 100),
         "the photo is 20000x100 pixels; at most 16384x16384 are supported"},
        {"progressive 8000x6000 with 40 scans", bytes_of(root / "work.jpg"),
         "it is saved in so many progressive passes (21 so far, each over its 8000x6000 pixels) that decoding it "
         "would take too long"},
    };
    for (const crafted& c : cases) {
        SCOPED_TRACE(c.name);
        const int status = in_child([&] {
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            try {
                check_jpeg_small(c.data, "crafted.jpg");
                return 1;
            } catch (const std::exception& e) {
                if (std::string(e.what()).find(c.reason) == std::string::npos) {
                    std::fprintf(stderr, "%s\n", e.what());
                    return 2;
                }
            }
            getrusage(RUSAGE_SELF, &after);
            return after.ru_maxrss - before.ru_maxrss < 256 * 1024 ? 0 : 3;  // kilobytes
        });
        EXPECT_EQ(status, 0) << "1: decoded, 2: another reason, 3: took over 256 MB";
    }
    // The same limits hold for the full decode.
    EXPECT_THROW(decode_jpeg(cases[0].data.data(), cases[0].data.size(), "scans.jpg"), std::runtime_error);

    // A file too large to be a photo is not read at all.
    const std::string huge = root / "huge.jpg";
    std::ofstream(huge).close();
    fs::resize_file(huge, (std::uintmax_t{256} << 20) + 1);
    const std::string failure = failure_of([&] { read_jpeg_photo(huge); });
    EXPECT_NE(failure.find("the file is larger than 256 MB, the most supported"), std::string::npos) << failure;
}
