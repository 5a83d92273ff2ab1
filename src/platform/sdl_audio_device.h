// SdlAudioDevice: the sound card, through SDL: pulls 48 kHz stereo float from the mixer on SDL's audio
// thread.
//
// Without sound hardware (SDL has no audio driver or cannot open a device, or the driver is SDL's "dummy"),
// Open logs one info line and returns a silent device: nothing is pulled, and the mixer's clock keeps
// following frame time (AdvanceFrame) as when headless, so the game behaves the same with or without sound.
// A playing device also runs the mixer's streaming thread, which decodes streamed clips (music) ahead of
// where they play (AudioMixer::FillStreams).
// The app opens one when not headless, after the engine, and destroys it before the engine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "audio_mixer.h"
#include "log.h"

namespace platform {

class SdlAudioDevice {
public:
    // Never null: a playing device, or a silent one (IsSilent).
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, Log& log);
    // Closes the device (waiting for a running pull to finish); the mixer's clock follows frame time again.
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // No sound hardware: nothing is played, the mixer's clock follows frame time.
    bool IsSilent() const { return device_ == 0; }
    // SDL's driver name ("pulseaudio", "alsa", …), empty when silent.
    const std::string& DriverName() const { return driver_; }
    // Sample frames per pull the device asked for.
    int BufferFrames() const { return bufferFrames_; }

private:
    explicit SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}

    AudioMixer& mixer_;
    std::uint32_t device_ = 0;
    bool subsystem_ = false;  // holds a reference on SDL's audio subsystem
    std::string driver_;
    int bufferFrames_ = 0;
    std::jthread streamer_;
};

}  // namespace platform
