// SdlAudioDevice: without sound hardware it is silent and the clock follows frames; with a driver that
// consumes sound (SDL's "disk" driver) the device pulls from the mixer and drives the clock, and its
// streaming thread decodes streamed music ahead, so what reaches the driver is the decoded clip's samples.
#include "platform/sdl_audio_device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/audio_stream.h"
#include "vorbis_files.h"

namespace platform {
namespace {

// Sets an environment variable for the scope of a test, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlAudioDevice, WithoutSoundHardwareItIsSilentAndTheClockFollowsFrames) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioMixer mixer;
    Log log;
    log.SetPrintLevel(LogLevel::Off);
    const auto device = SdlAudioDevice::Open(mixer, log);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsSilent());
    EXPECT_FALSE(mixer.DeviceDrivesClock());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("audio: no sound device"));
    mixer.AdvanceFrame(0.5, false);
    EXPECT_DOUBLE_EQ(mixer.AudioClock(), 0.5);
}

TEST(SdlAudioDevice, ADeviceThatTakesSoundPullsFromTheMixerAndDrivesTheClock) {
    const auto file =
        std::filesystem::temp_directory_path() / ("playroom-disk-audio-" + std::to_string(::getpid()));
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    AudioMixer mixer;
    Log log;
    log.SetPrintLevel(LogLevel::Off);
    auto device = SdlAudioDevice::Open(mixer, log);
    ASSERT_NE(device, nullptr);
    if (device->IsSilent()) GTEST_SKIP() << "SDL has no disk audio driver here";
    EXPECT_EQ(device->DriverName(), "disk");
    EXPECT_TRUE(mixer.DeviceDrivesClock());
    EXPECT_TRUE(log.Contains("audio: disk, 48000 Hz stereo float"));

    const VoiceId id =
        mixer.StartVoice({.clip = AudioClip::FromSamples("dc", std::vector<float>(2400, 0.5f), 1)});
    // The device's thread moves the clock; frames do not.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.FindVoice(id) && std::chrono::steady_clock::now() < until) {
        mixer.AdvanceFrame(1.0 / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(mixer.FindVoice(id));  // the 50 ms clip was pulled to its end
    EXPECT_GE(mixer.AudioClockFrames(), 2400);

    device.reset();
    EXPECT_FALSE(mixer.DeviceDrivesClock());
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
}

using SdlAudioDeviceStreaming = VorbisFiles;

TEST_F(SdlAudioDeviceStreaming, AStreamedLoopReachesTheDriverAsTheDecodedClipAcrossItsLoopPoint) {
    const auto output = dir_ / "device.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv written("SDL_DISKAUDIOFILE", output.string());
    const auto file = WriteTone("music", 2, 3 * ClipStream::kBlockFrames + 500);
    const auto decoded = AudioClip::LoadFile("music", file, log_);
    const auto streamed = AudioClip::OpenStreamed("music", file, log_);
    ASSERT_TRUE(decoded && streamed && streamed->IsStreamed());

    AudioMixer mixer(&log_);
    auto device = SdlAudioDevice::Open(mixer, log_);
    ASSERT_NE(device, nullptr);
    if (device->IsSilent()) GTEST_SKIP() << "SDL has no disk audio driver here";
    mixer.StartVoice({.clip = streamed, .loop = true});
    const std::int64_t frames = decoded->Frames();
    const std::int64_t start = mixer.AudioClockFrames();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.AudioClockFrames() < start + frames * 5 / 2 && std::chrono::steady_clock::now() < until) {
        mixer.AdvanceFrame(1.0 / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    device.reset();

    std::ifstream in(output, std::ios::binary);
    std::vector<float> heard(std::filesystem::file_size(output) / sizeof(float));
    in.read(reinterpret_cast<char*>(heard.data()),
            static_cast<std::streamsize>(heard.size() * sizeof(float)));
    const std::span<const float> clip = decoded->Samples();
    // The voice starts on a pull's edge after some silence: find its first 64 frames, then compare two
    // loops' worth from there.
    const auto first = std::search(heard.begin(), heard.end(), clip.begin(), clip.begin() + 128);
    ASSERT_NE(first, heard.end()) << "the clip's start never reached the driver";
    const auto at = static_cast<std::size_t>(first - heard.begin());
    const std::size_t compared = static_cast<std::size_t>(frames) * 2 * 2;
    ASSERT_GE(heard.size(), at + compared);
    for (std::size_t i = 0; i < compared; ++i) {
        ASSERT_EQ(heard[at + i], clip[i % clip.size()]) << "sample " << i << " after the clip's start";
    }
    EXPECT_TRUE(std::none_of(log_.Lines().begin(), log_.Lines().end(), [](const std::string& line) {
        return line.find("audio clip") != std::string::npos;
    }));
}

}  // namespace
}  // namespace platform
