// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_pictures.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <numeric>

namespace tarnquill {
namespace {

// The whole of `size` bytes at `offset`, through pread or pwrite.
template <typename Io, typename Bytes>
bool transfer_all(Io io, int fd, Bytes* data, std::size_t size, std::uint64_t offset) {
    // A call may move fewer bytes than asked, so the loop advances pointer, count and offset
    // together until nothing is left. An empty part succeeds without any call.
    while (size > 0) {
        const ssize_t n = io(fd, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too: pread gives it at the end of the file, and looping on it
        // would never finish.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

// A file with no name in `folder`: nothing is left of it once it is closed,
// whatever ends the process.
int unnamed_file(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    // Fallback when O_TMPFILE fails, as on file systems without it. mkostemp writes the chosen
    // name over the X's in place, so the unlink below removes that very file while the descriptor
    // keeps it usable.
    std::string path = folder + "/.tarnquill-store-XXXXXX";
    fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(path.c_str());
    return fd;
}

}  // namespace

std::size_t key_picture::bytes() const {
    // The sum starts from the headers: 40 bytes of headers with pictures of 900 and 60 give 1000.
    // Both budgets of the store are charged by this figure.
    return std::accumulate(pictures.begin(), pictures.end(), headers.size(),
                           [](std::size_t sum, const std::vector<std::uint8_t>& p) { return sum + p.size(); });
}

key_picture encode_key_picture(const AVFrame* frame, const key_picture_settings& settings,
                               const std::string& output_name) {
    codec_context_ptr encoder = open_key_picture_encoder(frame->width, frame->height, settings, output_name);
    key_picture result;
    result.headers.assign(encoder->extradata, encoder->extradata + encoder->extradata_size);
    // A second reference to the same pixels, so that pts and pict_type can be set for each pass
    // while the caller's frame stays const.
    frame_ptr picture = make_frame();
    check_av(av_frame_ref(picture.get(), frame), "encoding failed for", output_name);
    packet_ptr packet = make_packet();
    // Takes every packet that is ready. EAGAIN ends it while the encoder wants more input,
    // AVERROR_EOF once it has been flushed.
    auto drain = [&] {
        for (;;) {
            const int got = avcodec_receive_packet(encoder.get(), packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
            check_av(got, "encoding failed for", output_name);
            const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            // The first packet must be a keyframe and later ones must not be, so the two flags
            // have to agree: true and true for the first, false and false afterwards.
            if (key != result.pictures.empty())
                throw std::runtime_error("libx264 did not give a keyframe where one was forced in '" + output_name +
                                         "'");
            result.pictures.emplace_back(packet->data, packet->data + packet->size);
            av_packet_unref(packet.get());
        }
    };
    // The same picture is sent each time: with refinement_pictures at 2, it goes in as I, P, P
    // with pts 0, 1, 2, and three packets must come out.
    for (int i = 0; i <= settings.refinement_pictures; ++i) {
        picture->pts = i;
        picture->pict_type = i == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_P;
        check_av(avcodec_send_frame(encoder.get(), picture.get()), "encoding failed for", output_name);
        drain();
    }
    // A null frame starts the flush, which releases packets the encoder still holds; the count is
    // only final after this drain.
    check_av(avcodec_send_frame(encoder.get(), nullptr), "encoding failed for", output_name);
    drain();
    if (result.pictures.size() != static_cast<std::size_t>(settings.refinement_pictures) + 1)
        throw std::runtime_error("libx264 gave too few pictures for '" + output_name + "'");
    return result;
}

key_picture_store::key_picture_store(std::string spill_folder, std::size_t memory_budget, std::uint64_t spill_budget)
    : spill_folder_(std::move(spill_folder)), memory_budget_(memory_budget), spill_budget_(spill_budget) {}

key_picture_store::~key_picture_store() {
    if (spill_fd_ >= 0) ::close(spill_fd_);
}

std::optional<key_picture_store::photo_record> key_picture_store::photo(const std::string& key) const {
    const auto found = photos_.find(key);
    if (found == photos_.end()) return std::nullopt;
    return found->second;
}

void key_picture_store::remember_photo(const std::string& key, const photo_record& record) { photos_[key] = record; }

// Though const, this changes reused_ and takes no lock, so calls from several threads need
// ordering by the caller.
std::shared_ptr<const key_picture> key_picture_store::find(const std::string& key,
                                                           const file_identity& identity) const {
    const auto found = entries_.find(key);
    // An entry made from another version of the photo is a miss; it stays until keep() replaces
    // it.
    if (found == entries_.end() || !(found->second.identity == identity)) return nullptr;
    const entry& e = found->second;
    if (e.in_memory) {
        ++reused_;
        return e.in_memory;
    }
    auto picture = std::make_shared<key_picture>();
    std::uint64_t at = e.offset;
    for (std::size_t i = 0; i < e.sizes.size(); ++i) {
        // Sizes {40, 900, 60} at offset 1000 put the headers at 1000, the IDR picture at 1040 and
        // the refinement picture at 1940.
        std::vector<std::uint8_t>& part = i == 0 ? picture->headers : picture->pictures.emplace_back();
        part.resize(static_cast<std::size_t>(e.sizes[i]));
        if (!transfer_all(::pread, spill_fd_, part.data(), part.size(), at)) return nullptr;
        at += e.sizes[i];
    }
    ++reused_;
    return picture;
}

void key_picture_store::forget(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    if (found->second.in_memory) memory_used_ -= found->second.in_memory->bytes();
    // Spilled bytes are not reused; the spill budget counts them still.
    entries_.erase(found);
}

void key_picture_store::keep(const std::string& key, const file_identity& identity,
                             std::shared_ptr<const key_picture> picture) {
    // Must come first: it gives the old entry's memory back before the budget test, and emplace
    // below would not replace an existing key.
    forget(key);
    entry e;
    e.identity = identity;
    const std::size_t size = picture->bytes();
    // Tested for each picture, so a small one can still go in memory after a larger one was
    // spilled.
    if (memory_used_ + size <= memory_budget_) {
        memory_used_ += size;
        e.in_memory = std::move(picture);
    } else if (!spill(e, *picture)) {
        return;  // dropped: made again when needed
    }
    entries_.emplace(key, std::move(e));
}

bool key_picture_store::spill(entry& e, const key_picture& picture) {
    // Checked before the file is opened, so a picture that cannot be kept creates none.
    if (spill_failed_ || spill_folder_.empty() || spill_used_ + picture.bytes() > spill_budget_) return false;
    if (spill_fd_ < 0) {
        spill_fd_ = unnamed_file(spill_folder_);
        if (spill_fd_ < 0) {
            spill_failed_ = true;
            return false;
        }
    }
    e.offset = spill_used_;
    std::uint64_t at = spill_used_;
    auto put = [&](const std::vector<std::uint8_t>& part) {
        e.sizes.push_back(part.size());
        const bool written = transfer_all(::pwrite, spill_fd_, part.data(), part.size(), at);
        at += part.size();
        return written;
    };
    bool written = put(picture.headers);
    for (const auto& p : picture.pictures) written = written && put(p);
    spill_used_ = at;
    // Stops later writes only: find() does not look at this flag, so entries already spilled can
    // still be read.
    if (!written) spill_failed_ = true;  // a full disk: keep no more there
    return written;
}

}  // namespace tarnquill
