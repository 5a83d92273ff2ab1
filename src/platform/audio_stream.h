// ClipStream: the decoded part of a streamed clip (AudioClip::OpenStreamed) around where one voice plays it:
// kSlots blocks of kBlockFrames frames, the block the voice is in and the ones after it (from the clip's
// start again past its end while the voice loops, so a loop is as seamless as the decoded clip's).
//
// Threads (audio_mixer.h): Mix reads ready blocks under the mixer's mutex. A refill is three steps by one
// thread at a time: Plan (under the mutex) picks the blocks to decode next and takes their slots out of use;
// Decode (outside it) decodes into those slots, which nothing reads meanwhile; Commit (under the mutex) puts
// them in use. Only Open and Decode allocate or touch the file.
//
// A file that cannot be decoded further (damaged, cut or removed since it was opened) plays silence from
// there on; the failure is kept, once, for the main thread to log (TakeFailure).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio_clip.h"
#include "detail/vorbis_file.h"

namespace platform {

class ClipStream {
public:
    static constexpr std::int64_t kBlockFrames = 8192;  // 171 ms
    static constexpr int kSlots = 8;                    // 1.4 s decoded ahead, 512 kB for stereo

    // Opens a streamed clip's file; null with a log line's worth of reason in `error` if it cannot.
    static std::unique_ptr<ClipStream> Open(const AudioClip& clip, std::string& error);

    // ---- under the mixer's mutex
    // The interleaved samples from clip frame `position` to the end of its block (`frames` of them), or null
    // if that block is not decoded yet.
    const float* At(std::int64_t position, std::int64_t& frames) const;
    // Chooses the blocks a voice at `position` needs next, at most `blocks` of them; false if it has them.
    bool Plan(std::int64_t position, bool loop, int blocks = kSlots);
    // The planned blocks are decoded: they are read from now on.
    void Commit();
    // The reason decoding stopped, once ("" if it did not or was told already).
    std::string TakeFailure() { return std::move(failure_); }

    // ---- outside the mutex, by the thread that planned
    void Decode();

private:
    struct Slot {
        std::int64_t block = -1;    // the block it holds, ready to read; -1: none
        std::int64_t planned = -1;  // the block being decoded into it
        std::vector<float> samples;
    };

    ClipStream(const AudioClip& clip)
        : name_(clip.Name()), frames_(clip.Frames()), channels_(clip.Channels()) {}
    // Decodes the block into `samples`; where the file fails, silence, and `decodeFailure_` says why.
    void DecodeBlock(std::int64_t block, std::vector<float>& samples);

    std::string name_;
    std::int64_t frames_;
    int channels_;
    std::array<Slot, kSlots> slots_;
    std::array<int, kSlots> plan_{};  // slots to decode, in the order they are needed
    int planned_ = 0;
    std::string failure_;  // under the mutex

    // ---- the decoding thread's
    detail::VorbisFile file_;
    std::int64_t fileAt_ = 0;  // the next frame the decoder gives
    bool failed_ = false;
    std::string decodeFailure_;
};

}  // namespace platform
