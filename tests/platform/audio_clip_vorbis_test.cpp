// AudioClip::LoadVorbis: what the bake writes decodes to the same length and sound; damaged, cut, foreign
// or missing files give null and one log line naming the file, never a crash.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "../../tools/bake/audio/ogg_writer.h"
#include "platform/audio_clip.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class AudioClipVorbis : public ::testing::Test {
protected:
    void SetUp() override {
        log_.SetPrintLevel(LogLevel::Off);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A 440 Hz tone of `frames` frames on `channels` channels, written by the bake's writer.
    fs::path WriteTone(const std::string& name, int channels, std::size_t frames) {
        bake::audio::AudioClip tone{.name = name, .channels = channels, .samples = {}, .spokenSpans = {}};
        for (std::size_t f = 0; f < frames; ++f) {
            const float s = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(f) /
                                                               AudioClip::kSampleRate));
            for (int c = 0; c < channels; ++c) tone.samples.push_back(s);
        }
        const fs::path file = dir_ / (name + ".ogg");
        std::string error;
        EXPECT_TRUE(bake::audio::WriteOgg(file, tone, error)) << error;
        return file;
    }
    std::vector<char> Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path Write(const std::string& name, const std::vector<char>& bytes) {
        const fs::path file = dir_ / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    Log log_;
    fs::path dir_ = fs::temp_directory_path() / ("playroom-vorbis-" + std::to_string(::getpid()));
};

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
