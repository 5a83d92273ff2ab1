// The delay lengths are the classic set tuned at 44.1 kHz, scaled to the clip rate; the right channel's
// lines are a little longer so the two sides decorrelate into a wide image.
#include "reverb.h"

#include <cmath>

#include "audio_clip.h"

namespace bake::audio {

namespace {

constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassLengths[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllPassFeedback = 0.5f;

std::vector<float> DelayLine(int lengthAt44k, int spread) {
    // The spread is added before scaling, so it grows with the clip rate too; at 44.1 kHz the
    // first right comb would be 1116 + 23 = 1139 samples.
    const auto frames = std::lround((lengthAt44k + spread) * (kSampleRate / 44100.0));
    return std::vector<float>(static_cast<std::size_t>(frames), 0.0f);
}

}  // namespace

// A roomSize of 0.5 gives feedback 0.84, and 1 gives 0.98; feedback must stay below 1 or the tail
// would never die away.
Reverb::Reverb(double roomSize, double damping)
    : _feedback(static_cast<float>(0.7 + 0.28 * roomSize)), _damping(static_cast<float>(0.4 * damping)) {
    for (std::size_t i = 0; i < _left.combs.size(); ++i) {
        _left.combs[i].buffer = DelayLine(kCombLengths[i], 0);
        _right.combs[i].buffer = DelayLine(kCombLengths[i], kStereoSpread);
    }
    for (std::size_t i = 0; i < _left.allPasses.size(); ++i) {
        _left.allPasses[i].buffer = DelayLine(kAllPassLengths[i], 0);
        _right.allPasses[i].buffer = DelayLine(kAllPassLengths[i], kStereoSpread);
    }
}

// Returns only the reverberated signal; the caller mixes in the dry one.
std::pair<float, float> Reverb::Process(float in) {
    const float scaled = in * kInputGain;
    return {_left.Process(scaled, _feedback, _damping), _right.Process(scaled, _feedback, _damping)};
}

// The slot is read before it is overwritten, so the delay equals the buffer length. The low-pass
// sits inside the loop, so highs fade faster with each pass.
float Reverb::Comb::Process(float in, float feedback, float damping) {
    const float out = buffer[position];
    lowPassed = out * (1 - damping) + lowPassed * damping;
    buffer[position] = in + lowPassed * feedback;
    position = (position + 1) % buffer.size();
    return out;
}

// A single 1 comes out as -1 at once, then 1, 0.5 and 0.25 at successive buffer lengths,
// thickening the echoes.
float Reverb::AllPass::Process(float in) {
    const float delayed = buffer[position];
    buffer[position] = in + delayed * kAllPassFeedback;
    position = (position + 1) % buffer.size();
    return delayed - in;
}

// The combs run in parallel on the same input; the all-passes run in series on their sum.
float Reverb::Channel::Process(float in, float feedback, float damping) {
    float sum = 0;
    for (Comb& comb : combs) sum += comb.Process(in, feedback, damping);
    for (AllPass& allPass : allPasses) sum = allPass.Process(sum);
    return sum;
}

}  // namespace bake::audio
