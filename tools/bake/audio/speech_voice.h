// The speech synthesiser behind the narration: flite with its voice cmu_us_slt.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct cst_voice_struct;

namespace bake::audio {

// Mono speech as the synthesiser made it, at its own rate.
struct Speech {
    std::vector<float> samples;
    int sampleRate = 0;
};

class SpeechVoice {
public:
    // Starts flite (once per process) and registers the voice; nullopt with a one-line reason naming the
    // Debian package to install when the voice cannot be had.
    static std::optional<SpeechVoice> Load(std::string& error);

    // Speaks `text`; `durationStretch` above 1 speaks slower, below 1 faster. Empty if synthesis fails.
    Speech Speak(const std::string& text, double durationStretch) const;

private:
    explicit SpeechVoice(cst_voice_struct* voice) : _voice(voice) {}

    cst_voice_struct* _voice;  // owned by flite for the whole process
};

}  // namespace bake::audio
