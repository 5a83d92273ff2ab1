/*
 * Computes what an animation shows at a given moment. A track finds the segment its time falls in
 * and blends that segment's two values by the eased fraction; a clip adds only its length. Nothing
 * is stored between calls, so times may be asked for in any order.
 */
#include "animation_clip.h"

#include <algorithm>

namespace platform {

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t * t;
        case Ease::Out:
            return 1 - u * u * u;
        case Ease::InOut:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::BackOut: {
            constexpr float kOvershoot = 1.70158f;  // the classic constant: peaks about 10 % past the end
            // Gives 0 at u = 1 and 1 at u = 0, rising above 1 in between.
            return 1 + (kOvershoot + 1) * -(u * u * u) + kOvershoot * u * u;
        }
        case Ease::Step:
            return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

namespace {

float SampleKeys(const std::vector<Key>& keys, float firstValue, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return firstValue;
    float before = firstValue;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Of two later keys at the same time the second wins, which makes an instant jump.
        if (time < b.time) {
            const float span = b.time - a.time;
            const float t = span > 0 ? (time - a.time) / span : 1;
            return before + (b.value - before) * Eased(b.ease, t);
        }
        // `firstValue` therefore bends the first segment alone; later ones run between the keys'
        // own values.
        before = b.value;
    }
    return keys.back().value;
}

}  // namespace

float Track::Sample(float time) const {
    return keys.empty() ? 0 : SampleKeys(keys, keys.front().value, time);
}

float Track::SampleFrom(float from, float time) const {
    return SampleKeys(keys, from, time);
}

float Track::EndTime() const {
    return keys.empty() ? 0 : keys.back().time;
}

float AnimationClip::Length() const {
    if (duration > 0) return duration;
    float end = 0;
    for (const Track& track : tracks) end = std::max(end, track.EndTime());
    return end;
}

}  // namespace platform
