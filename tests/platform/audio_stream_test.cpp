// Streamed clips (music): a voice of one plays exactly the samples of the same clip decoded whole, across
// its loop point, block edges and a move of its position; a file damaged, cut or removed gives one log line
// and silence, never a crash; without a device (headless) nothing is decoded and the clock is unchanged.
#include "platform/audio_stream.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"
#include "vorbis_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A voice of a clip in a mixer a device would drive; the streaming thread's part is done by hand before
// every pull, as the device's thread does it between pulls.
struct Played {
    explicit Played(std::shared_ptr<const AudioClip> clip, Log* log = nullptr, bool loop = true)
        : mixer(log) {
        mixer.SetDeviceDrivesClock(true);
        voice = mixer.StartVoice({.clip = std::move(clip), .loop = loop});
    }
    std::vector<float> Pull(int frames) {
        mixer.FillStreams();
        std::vector<float> out(static_cast<std::size_t>(frames) * AudioMixer::kChannels);
        mixer.Mix(out.data(), frames);
        return out;
    }
    AudioMixer mixer;
    VoiceId voice = 0;
};

using StreamedClip = VorbisFiles;

TEST_F(StreamedClip, OpensWithTheLengthOfTheDecodedClipAndNoSamples) {
    const fs::path file = WriteTone("music", 2, 50000);
    const auto decoded = AudioClip::LoadFile("music", file, log_);
    const auto streamed = AudioClip::OpenStreamed("music", file, log_);
    ASSERT_NE(decoded, nullptr);
    ASSERT_NE(streamed, nullptr);
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_FALSE(decoded->IsStreamed());
    EXPECT_TRUE(streamed->Samples().empty());
    EXPECT_EQ(streamed->Frames(), decoded->Frames());
    EXPECT_EQ(streamed->Channels(), 2);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(StreamedClip, PlaysTheDecodedClipsSamplesAcrossBlocksAndTheLoopPoint) {
    struct Case {
        const char* label;
        int channels;
        std::size_t frames;
    };
    const std::vector<Case> cases = {
        {"stereo, blocks and a part", 2, 3 * ClipStream::kBlockFrames + 1234},
        {"mono, blocks and a part", 1, 2 * ClipStream::kBlockFrames + 777},
        {"shorter than a block", 2, 5000},
        {"longer than the stream holds", 2, (ClipStream::kSlots + 3) * ClipStream::kBlockFrames + 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path file = WriteTone("loop", c.channels, c.frames);
        Played decoded(AudioClip::LoadFile("loop", file, log_));
        Played streamed(AudioClip::OpenStreamed("loop", file, log_));
        ASSERT_TRUE(streamed.mixer.Voices().at(0).clip->IsStreamed());
        // Two and a half times through, in pulls that do not divide the clip.
        const auto total = static_cast<std::int64_t>(c.frames * 5 / 2);
        float loudest = 0;
        for (std::int64_t at = 0; at < total; at += 1000) {
            const std::vector<float> want = decoded.Pull(1000);
            const std::vector<float> got = streamed.Pull(1000);
            ASSERT_EQ(got, want) << "pull at clock frame " << at;
            for (float s : got) loudest = std::max(loudest, s);
        }
        EXPECT_GT(loudest, 0.3f);  // it is the tone, not silence on both sides
        EXPECT_TRUE(log_.Lines().empty());
    }
}

TEST_F(StreamedClip, AMovedPositionIsHeardFromTheNextFill) {
    // Longer than the stream holds, so each move lands on blocks it has not decoded, or has let go of.
    const fs::path file = WriteTone("music", 2, (ClipStream::kSlots + 8) * ClipStream::kBlockFrames);
    Played decoded(AudioClip::LoadFile("music", file, log_));
    Played streamed(AudioClip::OpenStreamed("music", file, log_));
    decoded.Pull(1024);
    streamed.Pull(1024);
    for (double seconds : {2.2, 0.05, 1.0}) {
        SCOPED_TRACE(seconds);
        decoded.mixer.SetVoicePosition(decoded.voice, seconds);
        streamed.mixer.SetVoicePosition(streamed.voice, seconds);
        for (int pull = 0; pull < 12; ++pull) ASSERT_EQ(streamed.Pull(1024), decoded.Pull(1024)) << pull;
    }
}

TEST_F(StreamedClip, WithoutADeviceNothingIsDecodedAndTheClockRunsAsForTheDecodedClip) {
    const fs::path file = WriteTone("music", 2, 30000);
    for (bool streamedClip : {false, true}) {
        SCOPED_TRACE(streamedClip);
        AudioMixer mixer;
        const auto clip = streamedClip ? AudioClip::OpenStreamed("music", file, log_)
                                       : AudioClip::LoadFile("music", file, log_);
        const VoiceId id = mixer.StartVoice({.clip = clip});
        mixer.FillStreams();
        mixer.AdvanceFrame(29999.0 / 48000, true);
        EXPECT_TRUE(mixer.FindVoice(id).has_value());
        mixer.AdvanceFrame(1.0 / 48000, true);
        EXPECT_FALSE(mixer.FindVoice(id).has_value());
    }
}

TEST_F(StreamedClip, AFileDamagedCutOrRemovedAfterOpeningGivesOneLineAndSilence) {
    const std::size_t frames = 5 * ClipStream::kBlockFrames;
    const std::vector<char> good = Read(WriteTone("good", 2, frames));
    std::vector<char> flipped = good;
    for (std::size_t i = flipped.size() / 3; i < flipped.size(); i += 61)
        flipped[i] = static_cast<char>(~flipped[i]);
    struct Case {
        const char* label;
        std::vector<char> bytes;  // what the file holds once it plays; empty: removed
    };
    const std::vector<Case> cases = {
        {"removed", {}},
        {"cut in the middle", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
        {"cut after its headers", {good.begin(), good.begin() + 4000}},
        {"bytes flipped", flipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path file = Write("music.ogg", good);
        const auto clip = AudioClip::OpenStreamed("music", file, log_);
        ASSERT_NE(clip, nullptr);
        fs::remove(file);
        if (!c.bytes.empty()) Write("music.ogg", c.bytes);

        Log log;
        log.SetPrintLevel(LogLevel::Off);
        Played streamed(clip, &log);
        std::vector<float> last;
        for (std::size_t at = 0; at < frames * 3; at += 1024) {  // through the loop point twice
            last = streamed.Pull(1024);
            streamed.mixer.AdvanceFrame(0, false);
            for (float s : last) ASSERT_TRUE(std::isfinite(s));
        }
        // Flipped audio bytes may still decode to noise; what matters is no crash and a clear answer.
        if (std::string(c.label) != "bytes flipped" || !log.Lines().empty()) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].find("\"music\""), std::string::npos) << log.Lines()[0];
            EXPECT_EQ(last, std::vector<float>(last.size(), 0.0f));
        }
        EXPECT_TRUE(streamed.mixer.FindVoice(streamed.voice).has_value());  // it plays on, silent
    }
}

}  // namespace
}  // namespace platform
