#include "sdl_audio_device.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>

#include <SDL.h>

namespace platform {
namespace {

// Frames per pull: 21 ms at 48 kHz, small enough for taps to sound at once, large enough for a busy CPU.
constexpr Uint16 kBufferFrames = 1024;
// How often the streaming thread decodes ahead: a small part of the 1.4 s a stream holds, and of a pull.
constexpr auto kStreamEvery = std::chrono::milliseconds(20);

void Pull(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    mixer->Mix(reinterpret_cast<float*>(stream),
               length / static_cast<int>(AudioMixer::kChannels * sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, Log& log) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    const auto silent = [&](std::string_view reason) {
        log.Info("audio: no sound device (" + std::string(reason) + "); playing silently on the frame clock");
        return std::move(device);
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    device->subsystem_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver) return silent("no audio driver");
    if (std::string_view(driver) == "dummy") return silent("SDL's dummy driver");

    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = Pull;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) return silent(SDL_GetError());

    device->device_ = id;
    device->driver_ = driver;
    device->bufferFrames_ = have.samples;
    mixer.SetDeviceDrivesClock(true);
    device->streamer_ = std::jthread([&mixer](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            mixer.FillStreams();
            wake.wait_for(lock, stop, kStreamEvery, [] { return false; });
        }
    });
    SDL_PauseAudioDevice(id, 0);
    log.Info("audio: " + device->driver_ + ", 48000 Hz stereo float, " + std::to_string(have.samples) +
             "-frame buffer");
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (streamer_.joinable()) {
        streamer_.request_stop();
        streamer_.join();
    }
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        mixer_.SetDeviceDrivesClock(false);
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
