// SdlAudioDevice: without sound hardware it is silent and the clock follows frames; with a driver that
// consumes sound (SDL's "disk" driver) the device pulls from the mixer and drives the clock.
#include "platform/sdl_audio_device.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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

}  // namespace
}  // namespace platform
