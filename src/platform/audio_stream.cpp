// Streamed clips decode through libvorbisfile: this file is one of the platform files that wrap a library.
#include "audio_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

std::unique_ptr<ClipStream> ClipStream::Open(const AudioClip& clip, std::string& error) {
    std::unique_ptr<ClipStream> stream(new ClipStream(clip));
    std::string reason;
    if (!stream->file_.Open(clip.StreamFile(), reason)) {
        error = "audio clip \"" + clip.Name() + "\": " + reason;
        return nullptr;
    }
    // The slots are sized and filled by the clip's channel count, so a file with another count
    // would not fit their layout.
    if (stream->file_.Channels() != clip.Channels()) {
        error = "audio clip \"" + clip.Name() + "\": " + clip.StreamFile().string() +
                " changed since it was opened";
        return nullptr;
    }
    for (Slot& slot : stream->slots_) {
        slot.samples.resize(static_cast<std::size_t>(kBlockFrames) *
                            static_cast<std::size_t>(clip.Channels()));
    }
    return stream;
}

const float* ClipStream::At(std::int64_t position, std::int64_t& frames) const {
    const std::int64_t block = position / kBlockFrames;
    // The last block ends at the clip's end, not at a full block. For position 10000 in a long
    // clip, the block is 1, 6384 frames remain and the offset into the slot is 1808 frames.
    frames = std::min((block + 1) * kBlockFrames, frames_) - position;
    for (const Slot& slot : slots_) {
        if (slot.block == block) return slot.samples.data() + (position - block * kBlockFrames) * channels_;
    }
    return nullptr;
}

bool ClipStream::Plan(std::int64_t position, bool loop, int blocks) {
    // Forgets the previous plan, so that one must have been decoded and committed; otherwise its
    // slots would stay marked as planned and never be free again.
    planned_ = 0;
    if (position >= frames_) {
        if (!loop) return false;
        position = 0;
    }
    // Rounds up to count a partial last block: 20000 frames make 3 blocks.
    const std::int64_t clipBlocks = (frames_ + kBlockFrames - 1) / kBlockFrames;
    std::array<std::int64_t, kSlots> wanted{};
    int count = 0;
    // Lists blocks in playing order. In a looping clip of 3 blocks, a voice in block 2 wants 2, 0,
    // 1 and stops on reaching 2 again.
    for (std::int64_t block = position / kBlockFrames; count < std::min(blocks, kSlots);) {
        wanted[count++] = block;
        if (++block == clipBlocks) {
            if (!loop) break;
            block = 0;
        }
        if (block == wanted[0]) break;  // a short clip: all of it is wanted
    }
    const auto isWanted = [&](std::int64_t block) {
        return std::find(wanted.begin(), wanted.begin() + count, block) != wanted.begin() + count;
    };
    for (int i = 0; i < count; ++i) {
        const std::int64_t block = wanted[i];
        const auto held = [&](const Slot& slot) { return slot.block == block || slot.planned == block; };
        if (std::any_of(slots_.begin(), slots_.end(), held)) continue;
        // A slot can be reused if nothing is being decoded into it and its block is not wanted. An
        // empty slot holds -1, which is never wanted, so it qualifies.
        const auto free = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& slot) {
            return slot.planned < 0 && !isWanted(slot.block);
        });
        if (free == slots_.end()) break;
        // Hides the slot from At while the mutex is held, before Decode overwrites its samples.
        free->block = -1;
        free->planned = block;
        plan_[planned_++] = static_cast<int>(free - slots_.begin());
    }
    return planned_ > 0;
}

void ClipStream::Commit() {
    for (int i = 0; i < planned_; ++i) {
        Slot& slot = slots_[plan_[i]];
        slot.block = slot.planned;
        slot.planned = -1;
    }
    planned_ = 0;
    // Hands the reason over to the field TakeFailure reads. The check keeps a commit without news
    // from wiping a reason not yet taken.
    if (!decodeFailure_.empty()) failure_ = std::move(decodeFailure_);
}

void ClipStream::Decode() {
    for (int i = 0; i < planned_; ++i) {
        Slot& slot = slots_[plan_[i]];
        // After a failure the file is not read again; later blocks are filled with silence and
        // still committed, so the voice keeps advancing through ready blocks.
        if (failed_) {
            std::fill(slot.samples.begin(), slot.samples.end(), 0.0f);
        } else {
            DecodeBlock(slot.planned, slot.samples);
        }
    }
}

void ClipStream::DecodeBlock(std::int64_t block, std::vector<float>& samples) {
    const std::int64_t start = block * kBlockFrames;
    const std::int64_t frames = std::min(kBlockFrames, frames_ - start);
    std::int64_t done = 0;
    const auto fail = [&](const std::string& reason) {
        // Keeps the frames already decoded and silences the block from there on.
        std::fill(samples.begin() + done * channels_, samples.end(), 0.0f);
        char at[32];
        std::snprintf(at, sizeof at, "%.2f", static_cast<double>(fileAt_) / AudioClip::kSampleRate);
        decodeFailure_ = "audio clip \"" + name_ + "\": decoding stopped at " + at + " s (" + reason +
                         "); the rest of it plays silent";
        failed_ = true;
    };
    // Blocks decoded in sequence need no seek: after block 2 the decoder stands at 24576, where
    // block 3 starts. A loop or a jump does.
    if (fileAt_ != start) {
        if (const int sought = ov_pcm_seek(&file_.Handle(), start); sought != 0) {
            return fail(detail::VorbisFile::Reason(sought));
        }
        fileAt_ = start;
    }
    // ov_read_float may return fewer frames than asked for, so it is called until the block is
    // full.
    while (done < frames) {
        float** planes = nullptr;
        int section = 0;
        const long got = ov_read_float(&file_.Handle(), &planes, static_cast<int>(frames - done), &section);
        if (got == 0) return fail("the file ends early");
        if (got < 0) return fail(detail::VorbisFile::Reason(got));
        // Checked before the copy, which reads one plane per expected channel; a chained file can
        // change its count between sections.
        if (ov_info(&file_.Handle(), section)->channels != channels_)
            return fail("its channel count changes");
        float* out = samples.data() + done * channels_;
        for (long f = 0; f < got; ++f) {
            for (int c = 0; c < channels_; ++c) {
                // Interleaves the separate channel planes and turns NaN or infinite samples into
                // 0.
                const float s = planes[c][f];
                *out++ = std::isfinite(s) ? s : 0.0f;
            }
        }
        done += got;
        fileAt_ += got;
    }
}

}  // namespace platform
