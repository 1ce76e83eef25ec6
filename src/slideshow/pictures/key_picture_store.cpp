// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_store.hpp"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "slideshow/photos/photo_records.hpp"

namespace tarnquill {
namespace {

// How the store's maps spell a key picture.
std::string picture_key(const key_picture_store::picture_id& id) {
    // The black frame's name begins with a byte no path holds.
    const std::string shown = id.photo ? photo_in_box_key(*id.photo, id.box) : std::string("\0black frame", 12);
    return shown + '\n' + std::to_string(id.frame.width) + "x" + std::to_string(id.frame.height) + ' ' +
           std::string(word_for(offered_backgrounds, id.frame.background)) + '\n' + id.settings.id() +
           (id.move ? "\nmove " + *id.move : std::string());
}

// The whole of `size` bytes at `offset`, through pread or pwrite.
template <typename Io, typename Bytes>
bool transfer_all(Io io, int fd, Bytes* data, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t n = io(fd, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

// A file with no name in `folder`: nothing is left of it once it is closed,
// whatever ends the process.
unique_fd unnamed_file(const std::string& folder) {
    unique_fd fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (fd) return fd;
    std::string path = folder + "/.tarnquill-store-XXXXXX";
    fd.reset(::mkostemp(path.data(), O_CLOEXEC));
    // A name that can't be taken away again would outlive the batch: such a
    // file is not used (and is empty).
    if (fd && ::unlink(path.c_str()) != 0) fd.reset();
    return fd;
}

}  // namespace

std::uint64_t key_picture_store::disk_free_space(const std::string& folder) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0) return 0;
    return std::uint64_t{disk.f_bavail} * disk.f_frsize;
}

key_picture_store::key_picture_store(std::string spill_folder, std::size_t memory_budget, std::uint64_t spill_budget,
                                     free_space_query free_space)
    : spill_folder_(std::move(spill_folder)),
      memory_budget_(memory_budget),
      spill_budget_(spill_budget),
      free_space_(std::move(free_space)) {}

void key_picture_store::leave_room(std::uint64_t bytes) {
    room_ = bytes;
    if (spill_file_ && free_space_(spill_folder_) < room_) give_up_spill();
}

void key_picture_store::give_up_spill() {
    spill_file_.reset();
    spill_used_ = 0;
    std::erase_if(entries_, [](const auto& e) { return !e.second.in_memory; });
}

std::uint64_t key_picture_store::give_up_memory() {
    std::uint64_t freed = 0;
    std::erase_if(entries_, [&](const auto& e) {
        if (!e.second.in_memory) return false;
        if (e.second.in_memory.use_count() == 1) freed += e.second.in_memory->bytes();
        return true;
    });
    memory_used_ = 0;
    return freed;
}

std::shared_ptr<const key_picture> key_picture_store::find(const picture_id& id, const file_identity& identity) const {
    const auto found = entries_.find(picture_key(id));
    if (found == entries_.end() || !(found->second.identity == identity)) return nullptr;
    const entry& e = found->second;
    if (e.in_memory) {
        ++reused_;
        return e.in_memory;
    }
    auto picture = std::make_shared<key_picture>();
    std::uint64_t at = e.offset;
    for (std::size_t i = 0; i < e.sizes.size(); ++i) {
        std::vector<std::uint8_t>& part = i == 0 ? picture->headers : picture->pictures.emplace_back();
        part.resize(static_cast<std::size_t>(e.sizes[i]));
        if (!transfer_all(::pread, spill_file_.get(), part.data(), part.size(), at)) return nullptr;
        at += e.sizes[i];
    }
    ++reused_;
    return picture;
}

void key_picture_store::keep(const picture_id& id, const file_identity& identity,
                             std::shared_ptr<const key_picture> picture) {
    const std::string key = picture_key(id);
    if (const auto found = entries_.find(key); found != entries_.end()) {
        if (found->second.in_memory) memory_used_ -= found->second.in_memory->bytes();
        // Spilled bytes are not reused; the spill budget counts them still.
        entries_.erase(found);
    }
    entry e;
    e.identity = identity;
    const std::size_t size = picture->bytes();
    if (memory_used_ + size <= memory_budget_) {
        memory_used_ += size;
        e.in_memory = std::move(picture);
    } else if (!spill(e, *picture)) {
        return;  // dropped: made again when needed
    }
    entries_.emplace(key, std::move(e));
}

bool key_picture_store::spill(entry& e, const key_picture& picture) {
    if (spill_failed_ || spill_folder_.empty() || spill_used_ + picture.bytes() > spill_budget_) return false;
    // The disk keeps the room the videos need; when it has less, what is
    // there already goes too.
    const std::uint64_t free = free_space_(spill_folder_);
    if (free < room_ + picture.bytes()) {
        if (free < room_) give_up_spill();
        return false;
    }
    if (!spill_file_) {
        spill_file_ = unnamed_file(spill_folder_);
        if (!spill_file_) {
            spill_failed_ = true;
            return false;
        }
    }
    e.offset = spill_used_;
    std::uint64_t at = spill_used_;
    auto put = [&](const std::vector<std::uint8_t>& part) {
        e.sizes.push_back(part.size());
        const bool written = transfer_all(::pwrite, spill_file_.get(), part.data(), part.size(), at);
        at += part.size();
        return written;
    };
    bool written = put(picture.headers);
    for (const auto& p : picture.pictures) written = written && put(p);
    spill_used_ = at;
    if (!written) {
        // A full disk, or a file size limit: the space goes back to the
        // videos, and nothing more is kept there.
        give_up_spill();
        spill_failed_ = true;
    }
    return written;
}

}  // namespace tarnquill
