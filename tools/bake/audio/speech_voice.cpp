/*
 * Turns text into mono float samples through one flite voice that the whole process shares.
 * Loading hands out a handle to that voice, and speaking copies the finished wave into a buffer of
 * its own, then frees the wave.
 */
#include "speech_voice.h"

#include <flite/flite.h>

extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace bake::audio {

namespace {

// flite keeps global state and the voice registers itself once; both live until the process ends.
cst_voice* SharedVoice() {
    // The initialiser runs once, even with several threads, and a null result is kept too, so a
    // failed load is not tried again.
    static cst_voice* const voice = [] {
        flite_init();
        return register_cmu_us_slt(nullptr);
    }();
    return voice;
}

}  // namespace

std::optional<SpeechVoice> SpeechVoice::Load(std::string& error) {
    cst_voice* voice = SharedVoice();
    if (voice == nullptr) {
        error = "speech voice cmu_us_slt is missing: install the Debian package flite1-dev";
        return std::nullopt;
    }
    return SpeechVoice(voice);
}

Speech SpeechVoice::Speak(const std::string& text, double durationStretch) const {
    // The stretch stays set on the shared voice, so each call sets it anew.
    flite_feat_set_float(_voice->features, "duration_stretch", static_cast<float>(durationStretch));
    cst_wave* wave = flite_text_to_wave(text.c_str(), _voice);
    Speech speech;
    if (wave == nullptr) return speech;
    if (wave->sample_rate <= 0 || wave->num_samples <= 0) {
        delete_wave(wave);
        return speech;
    }
    speech.sampleRate = wave->sample_rate;
    const int channels = wave->num_channels > 0 ? wave->num_channels : 1;
    speech.samples.reserve(static_cast<std::size_t>(wave->num_samples));
    for (int i = 0; i < wave->num_samples; ++i) {
        // Takes the first channel of each frame; 16384 becomes 0.5 and -32768 becomes -1.
        speech.samples.push_back(static_cast<float>(wave->samples[i * channels]) / 32768.0f);
    }
    delete_wave(wave);
    return speech;
}

}  // namespace bake::audio
