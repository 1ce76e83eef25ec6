// SPDX-License-Identifier: GPL-3.0-or-later
// The key pictures a batch keeps between its videos, each with the identity
// of the photo file it was made from (a photo changed since is made again).
// Key pictures are kept in memory up to a budget, beyond it in an unnamed
// temporary file in the output folder (which disappears with the store, or
// with the process however it ends), and are dropped when that is full.
// It is a cache: a key picture it loses is only made again. So it never
// takes what the videos need: the temporary file leaves the disk the room
// the batch asks for, and is given up whole when the disk runs low or a
// write to it fails; the memory is given up when a video needs it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/base/unique_fd.hpp"
#include "slideshow/files/source_file.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/pictures/key_picture.hpp"

namespace tarnquill {

class key_picture_store {
public:
    static constexpr std::size_t default_memory_budget = std::size_t{512} << 20;
    static constexpr std::uint64_t default_spill_budget = std::uint64_t{8} << 30;

    // Free bytes on the temporary file's disk.
    using free_space_query = std::function<std::uint64_t(const std::string& folder)>;
    static std::uint64_t disk_free_space(const std::string& folder);

    // `spill_folder`: where the temporary file goes (empty: nowhere).
    explicit key_picture_store(std::string spill_folder = {}, std::size_t memory_budget = default_memory_budget,
                               std::uint64_t spill_budget = default_spill_budget,
                               free_space_query free_space = disk_free_space);
    key_picture_store(const key_picture_store&) = delete;
    key_picture_store& operator=(const key_picture_store&) = delete;

    // One key picture: a photo fitted into a box (none: the frame all
    // black), on a frame, coded with these settings; or the pictures of its
    // move (move_pictures.hpp), named by `move`.
    struct picture_id {
        const std::string* photo;
        const fit_box& box;
        const video_frame& frame;
        const key_picture_settings& settings;
        const std::string* move = nullptr;
    };
    // The key picture kept for that version of the photo, if any.
    std::shared_ptr<const key_picture> find(const picture_id& id, const file_identity& identity) const;
    void keep(const picture_id& id, const file_identity& identity, std::shared_ptr<const key_picture> picture);

    // How many times find() gave a stored key picture.
    std::size_t reused() const { return reused_; }

    // The temporary file leaves at least `bytes` free on its disk from now
    // on (what the next video needs); when the disk has less already, the
    // file is given up at once.
    void leave_room(std::uint64_t bytes);
    // Bytes the temporary file holds.
    std::uint64_t spilled_bytes() const { return spill_used_; }

    // Drops the key pictures kept in memory; gives the bytes freed (those no
    // video in progress holds).
    std::uint64_t give_up_memory();
    std::uint64_t memory_bytes() const { return memory_used_; }

private:
    struct entry {
        file_identity identity;
        std::shared_ptr<const key_picture> in_memory;
        std::uint64_t offset = 0;          // in the spill file, when not in memory
        std::vector<std::uint64_t> sizes;  // headers, then each picture
    };
    bool spill(entry& e, const key_picture& picture);
    // Closes the temporary file, giving its space back, and forgets what it held.
    void give_up_spill();

    std::string spill_folder_;
    std::size_t memory_budget_;
    std::uint64_t spill_budget_;
    free_space_query free_space_;
    std::uint64_t room_ = 0;
    std::size_t memory_used_ = 0;
    std::uint64_t spill_used_ = 0;
    unique_fd spill_file_;
    bool spill_failed_ = false;
    mutable std::size_t reused_ = 0;
    std::map<std::string, entry> entries_;
};

}  // namespace tarnquill
