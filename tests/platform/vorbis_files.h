// Ogg Vorbis files for tests, written by the bake's own writer into a folder of the test's own.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "../../tools/bake/audio/ogg_writer.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace platform {

class VorbisFiles : public ::testing::Test {
protected:
    void SetUp() override {
        log_.SetPrintLevel(LogLevel::Off);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A 440 Hz tone (with a slow 3 Hz swell, so no two blocks sound alike) of `frames` frames on
    // `channels` channels, the right one a fifth above.
    std::filesystem::path WriteTone(const std::string& name, int channels, std::size_t frames) {
        bake::audio::AudioClip tone{.name = name, .channels = channels, .samples = {}, .spokenSpans = {}};
        for (std::size_t f = 0; f < frames; ++f) {
            const double t = static_cast<double>(f) / AudioClip::kSampleRate;
            const double swell = 0.75 + 0.25 * std::sin(2 * M_PI * 3 * t);
            for (int c = 0; c < channels; ++c) {
                tone.samples.push_back(
                    static_cast<float>(0.5 * swell * std::sin(2 * M_PI * 440 * (1 + 0.5 * c) * t)));
            }
        }
        const std::filesystem::path file = dir_ / (name + ".ogg");
        std::string error;
        EXPECT_TRUE(bake::audio::WriteOgg(file, tone, error)) << error;
        return file;
    }
    std::vector<char> Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path Write(const std::string& name, const std::vector<char>& bytes) {
        const std::filesystem::path file = dir_ / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    Log log_;
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("playroom-vorbis-" + std::to_string(::getpid()));
};

}  // namespace platform
