// AudioClip::LoadVorbis: what the bake writes decodes to the same length and sound; damaged, cut, foreign
// or missing files give null and one log line naming the file, never a crash.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "vorbis_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using AudioClipVorbis = VorbisFiles;

TEST_F(AudioClipVorbis, DecodesWhatTheBakeWritesToTheSameFramesAndSound) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::size_t frames = 48000 + 123;  // not a whole number of encoder blocks
        const auto clip = AudioClip::LoadFile("tone", WriteTone("tone", channels, frames), log_);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), channels);
        EXPECT_EQ(clip->Frames(), static_cast<std::int64_t>(frames));
        float peak = 0;
        for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.5f, 0.05f);
        EXPECT_TRUE(log_.Lines().empty());
    }
}

TEST_F(AudioClipVorbis, DamagedOrMissingFilesGiveNullAndOneLineNamingTheFile) {
    const std::vector<char> good = Read(WriteTone("good", 1, 24000));
    std::vector<char> flipped = good;
    for (std::size_t i = 200; i < flipped.size(); i += 97) flipped[i] = static_cast<char>(~flipped[i]);
    struct Case {
        const char* label;
        fs::path file;
    };
    const std::vector<Case> cases = {
        {"empty", Write("empty.ogg", {})},
        {"text", Write("text.ogg", {'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'})},
        {"headers cut", Write("cut.ogg", {good.begin(), good.begin() + 60})},
        {"bytes flipped", Write("flipped.ogg", flipped)},
        {"missing", dir_ / "missing.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Log log;
        log.SetPrintLevel(LogLevel::Off);
        const auto clip = AudioClip::LoadFile("bad", c.file, log);
        // Flipped audio bytes may still decode to noise; what matters is no crash and a clear answer.
        if (clip == nullptr) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].find(c.file.string()), std::string::npos) << log.Lines()[0];
        } else {
            for (float s : clip->Samples()) ASSERT_TRUE(std::isfinite(s));
        }
        if (std::string(c.label) != "bytes flipped") {
            EXPECT_EQ(clip, nullptr);
        }
    }
}

TEST_F(AudioClipVorbis, ATruncatedStreamKeepsWhatDecodesOrIsRefusedNeverCrashes) {
    const std::vector<char> good = Read(WriteTone("long", 2, 96000));
    for (std::size_t size = 0; size < good.size(); size += good.size() / 23 + 1) {
        Log log;
        log.SetPrintLevel(LogLevel::Off);
        const auto clip =
            AudioClip::LoadFile("cut", Write("cut.ogg", {good.begin(), good.begin() + size}), log);
        EXPECT_EQ(log.Lines().size(), clip ? 0u : 1u) << size << " bytes";
        if (clip) {
            EXPECT_LE(clip->Frames(), 96000) << size << " bytes";
        }
    }
}

}  // namespace
}  // namespace platform
