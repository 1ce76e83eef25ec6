// SPDX-License-Identifier: GPL-3.0-or-later
// Key pictures: a photo on a video's frame, encoded by libx264 as an IDR
// picture (and the refinement pictures that follow it). Each is encoded by a
// libx264 of its own, so it depends on nothing but the photo, the frame size
// and the settings, and a batch can write it into every video that shows the
// photo at that frame size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compose.hpp"
#include "encoder_settings.hpp"
#include "image.hpp"

namespace tarnquill {

struct key_picture {
    std::vector<std::uint8_t> headers;                // the SPS and PPS it was coded with
    std::vector<std::vector<std::uint8_t>> pictures;  // IDR picture, then refinement pictures (Annex B)
    std::size_t bytes() const;
};

// Encodes `frame` as a key picture; `output_name` names the video in errors.
key_picture encode_key_picture(const AVFrame* frame, const key_picture_settings& settings,
                               const std::string& output_name);

// What a batch keeps between its videos: the shown size of every photo it
// checked, and its key pictures, each with the identity of the photo file it
// was made from (a photo changed since is made again). Key pictures are kept
// in memory up to a budget, beyond it in an unnamed temporary file (which
// disappears with the store, or with the process however it ends), and are
// dropped when that fails or is full.
class key_picture_store {
public:
    static constexpr std::size_t default_memory_budget = std::size_t{512} << 20;
    static constexpr std::uint64_t default_spill_budget = std::uint64_t{8} << 30;

    // `spill_folder`: where the temporary file goes (empty: nowhere).
    explicit key_picture_store(std::string spill_folder = {}, std::size_t memory_budget = default_memory_budget,
                               std::uint64_t spill_budget = default_spill_budget);
    key_picture_store(const key_picture_store&) = delete;
    key_picture_store& operator=(const key_picture_store&) = delete;
    ~key_picture_store();

    struct photo_record {
        file_identity identity;
        int width = 0, height = 0;  // as shown
    };
    std::optional<photo_record> photo(const std::string& key) const;
    void remember_photo(const std::string& key, const photo_record& record);

    // The key picture kept under `key` for that version of the photo, if any.
    std::shared_ptr<const key_picture> find(const std::string& key, const file_identity& identity) const;
    void keep(const std::string& key, const file_identity& identity, std::shared_ptr<const key_picture> picture);

    std::size_t bytes_in_memory() const { return memory_used_; }
    std::uint64_t bytes_spilled() const { return spill_used_; }
    std::size_t pictures() const { return entries_.size(); }
    // How many times find() gave a stored key picture.
    std::size_t reused() const { return reused_; }

private:
    struct entry {
        file_identity identity;
        std::shared_ptr<const key_picture> in_memory;
        std::uint64_t offset = 0;  // in the spill file, when not in memory
        std::vector<std::uint64_t> sizes;  // headers, then each picture
    };
    bool spill(entry& e, const key_picture& picture);
    void forget(const std::string& key);

    std::string spill_folder_;
    std::size_t memory_budget_;
    std::uint64_t spill_budget_;
    std::size_t memory_used_ = 0;
    std::uint64_t spill_used_ = 0;
    int spill_fd_ = -1;
    bool spill_failed_ = false;
    mutable std::size_t reused_ = 0;
    std::map<std::string, photo_record> photos_;
    std::map<std::string, entry> entries_;
};

}  // namespace tarnquill
