// Each item is synthesised, its leading and trailing pauses trimmed, and re-synthesised at a stretched
// or squeezed speaking rate until it fills most of its free window; a few tries suffice because the
// voice's durations scale almost linearly with the stretch.
#include "narration.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "resampler.h"
#include "synth.h"

namespace bake::audio {

namespace {

// How much of its free window an item fills: seconds kept silent at each end, and the share of the rest
// it aims at (a length within kShortest of the aim is taken).
struct Fit {
    double edgeMargin;
    double fill;
    double shortest;
};
constexpr Fit kItemFit{0.03, 0.92, 0.9};
constexpr Fit kJoinedFit{0.01, 0.98, 0.96};  // parts of a line: the joins stay short
constexpr double kFastest = 0.5;             // speaking-rate limits, as the voice's duration stretch
constexpr double kSlowest = 1.35;
constexpr int kFitTries = 5;
constexpr double kTrimFrameSeconds = 0.005;
constexpr double kTrimThresholdDb = -40;  // below the loudest frame counts as the voice's pause
constexpr double kTrimPadSeconds = 0.01;
constexpr double kItemFadeSeconds = 0.005;
constexpr double kSpeechPeakDbfs = -3.0;
constexpr double kTailSeconds = 0.25;  // after the last row's end

struct Window {
    double start;
    double end;
};

// The part of row `index`'s segment that no other row's segment overlaps (segments only overlap at edges).
Window FreeWindow(std::span<const NarrationRow> rows, std::size_t index) {
    Window window{rows[index].start, rows[index].end};
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const NarrationRow& other = rows[j];
        if (j == index || other.end <= other.start) continue;
        if (other.start >= rows[index].end || other.end <= rows[index].start) continue;
        if (other.start <= rows[index].start) {
            window.start = std::max(window.start, other.end);
        } else {
            window.end = std::min(window.end, other.start);
        }
    }
    return window;
}

// The voice's speech of `text` without its leading and trailing pauses, at the voice's rate.
Speech SpeakTrimmed(const SpeechVoice& voice, const std::string& text, double stretch) {
    Speech speech = voice.Speak(text, stretch);
    if (speech.samples.empty()) return speech;
    const auto frame =
        std::max<std::size_t>(1, static_cast<std::size_t>(kTrimFrameSeconds * speech.sampleRate));
    const std::size_t frameCount = speech.samples.size() / frame;
    std::vector<double> rms(frameCount, 0.0);
    for (std::size_t f = 0; f < frameCount; ++f) {
        double sum = 0;
        for (std::size_t i = f * frame; i < (f + 1) * frame; ++i)
            sum += speech.samples[i] * speech.samples[i];
        rms[f] = std::sqrt(sum / static_cast<double>(frame));
    }
    const double loudest = frameCount > 0 ? *std::max_element(rms.begin(), rms.end()) : 0.0;
    if (loudest == 0) return Speech{};
    const double threshold = loudest * std::pow(10.0, kTrimThresholdDb / 20);
    const auto isVoiced = [threshold](double level) { return level > threshold; };
    const auto firstVoiced = std::find_if(rms.begin(), rms.end(), isVoiced) - rms.begin();
    const auto pastVoiced = std::find_if(rms.rbegin(), rms.rend(), isVoiced).base() - rms.begin();
    const auto pad = static_cast<std::size_t>(kTrimPadSeconds * speech.sampleRate);
    const std::size_t voicedBegin = static_cast<std::size_t>(firstVoiced) * frame;
    const std::size_t begin = voicedBegin > pad ? voicedBegin - pad : 0;
    const std::size_t end =
        std::min(speech.samples.size(), static_cast<std::size_t>(pastVoiced) * frame + pad);
    speech.samples = std::vector<float>(speech.samples.begin() + static_cast<std::ptrdiff_t>(begin),
                                        speech.samples.begin() + static_cast<std::ptrdiff_t>(end));
    return speech;
}

double Seconds(const Speech& speech) {
    return static_cast<double>(speech.samples.size()) / static_cast<double>(speech.sampleRate);
}

// `text` spoken to last at most `available` seconds, at the clip rate; nullopt with a reason otherwise.
std::optional<std::vector<float>> FitSpeech(const SpeechVoice& voice, const std::string& text,
                                            double available, const Fit& fit, std::string& error) {
    const double target = fit.fill * available;
    double stretch = 1.0;
    Speech speech;
    for (int attempt = 0; attempt < kFitTries; ++attempt) {
        speech = SpeakTrimmed(voice, text, stretch);
        if (speech.samples.empty()) {
            error = "the speech voice said nothing for \"" + text + "\"";
            return std::nullopt;
        }
        const double seconds = Seconds(speech);
        const bool longEnough = seconds >= fit.shortest * target || stretch >= kSlowest;
        if (seconds <= available && longEnough) break;
        stretch = std::clamp(stretch * target / seconds, kFastest, kSlowest);
    }
    if (Seconds(speech) > available) {
        error = "\"" + text + "\" needs " + std::to_string(Seconds(speech)) + " s but its segment leaves " +
                std::to_string(available) + " s";
        return std::nullopt;
    }
    std::vector<float> samples = Resample(speech.samples, speech.sampleRate, kSampleRate);
    FadeEdges(samples, 1, kItemFadeSeconds, kItemFadeSeconds);
    NormalizePeak(samples, kSpeechPeakDbfs);
    return samples;
}

}  // namespace

std::optional<AudioClip> MakeNarrationClip(const SpeechVoice& voice, const NarrationScript& script,
                                           std::string& error) {
    const Fit& fit = script.joined ? kJoinedFit : kItemFit;
    double lastEnd = 0;
    for (const NarrationRow& row : script.rows) lastEnd = std::max(lastEnd, row.end);
    AudioClip clip{.name = std::string(script.clipName),
                   .channels = 1,
                   .samples = std::vector<float>(Frames(lastEnd + kTailSeconds), 0.0f),
                   .spokenSpans = {}};

    for (std::size_t i = 0; i < script.rows.size(); ++i) {
        const NarrationRow& row = script.rows[i];
        if (row.text.empty()) {
            clip.spokenSpans.emplace_back(std::nullopt);
            continue;
        }
        const Window window = FreeWindow(script.rows, i);
        const double available = window.end - window.start - 2 * fit.edgeMargin;
        std::optional<std::vector<float>> speech;
        if (available > 0) speech = FitSpeech(voice, row.text, available, fit, error);
        if (!speech) {
            if (available <= 0) error = "row has no free time";
            error = std::string(script.clipName) + " row " + std::to_string(i) + ": " + error;
            return std::nullopt;
        }
        const std::size_t at = Frames(window.start + fit.edgeMargin);
        std::copy(speech->begin(), speech->end(), clip.samples.begin() + static_cast<std::ptrdiff_t>(at));
        clip.spokenSpans.emplace_back(SpokenSpan{
            .start = static_cast<double>(at) / kSampleRate,
            .end = static_cast<double>(at + speech->size()) / kSampleRate,
        });
    }
    return clip;
}

}  // namespace bake::audio
