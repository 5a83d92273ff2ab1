/*
 * Builds ready-made clips as plain data: each builder fills in keyframe tracks and returns the
 * clip by value, and nothing here plays or stores it. Key times are fractions of the duration or
 * period passed in, so a clip keeps its shape at any speed. Offsets and rotation rest at 0, scale
 * and alpha at 1. One-shot clips that come back to rest say so with AtEnd::Rest, while idle clips
 * set loop and end on the value they began with. Together then merges finished clips into one.
 */
#include "animation_clips.h"

#include <algorithm>
#include <utility>

namespace platform::clips {

AnimationClip PopIn(float duration) {
    return {
        .name = "PopIn", .duration = duration, .tracks = {ScaleTrack{{0, 0}, {duration, 1, Ease::BackOut}}}};
}

AnimationClip PopOut(float duration) {
    // With the default 0.25 s the scale reaches 1.1 at 0.075 s and falls to 0 over the remaining
    // 0.175 s.
    return {.name = "PopOut",
            .duration = duration,
            .tracks = {ScaleTrack{{0, 1}, {duration * 0.3f, 1.1f, Ease::Out}, {duration, 0, Ease::In}}}};
}

AnimationClip FadeIn(float duration) {
    return {.name = "FadeIn", .duration = duration, .tracks = {AlphaTrack{{0, 0}, {duration, 1, Ease::Out}}}};
}

AnimationClip FadeOut(float duration) {
    return {.name = "FadeOut", .duration = duration, .tracks = {AlphaTrack{{0, 1}, {duration, 0, Ease::In}}}};
}

AnimationClip SlideIn(Vec2 from, float duration) {
    return {.name = "SlideIn",
            .duration = duration,
            .tracks = {OffsetXTrack{{0, from.x}, {duration, 0, Ease::Out}},
                       OffsetYTrack{{0, from.y}, {duration, 0, Ease::Out}}}};
}

AnimationClip SlideOut(Vec2 to, float duration) {
    return {.name = "SlideOut",
            .duration = duration,
            .tracks = {OffsetXTrack{{0, 0}, {duration, to.x, Ease::In}},
                       OffsetYTrack{{0, 0}, {duration, to.y, Ease::In}}}};
}

AnimationClip Pulse(float amount, float duration) {
    // The keys need their own braces here because AtEnd::Rest follows them as a second argument.
    // With the defaults the scale goes 1, 1.2 at 0.16 s, 1 at 0.4 s.
    return {
        .name = "Pulse",
        .duration = duration,
        .tracks = {ScaleTrack{{{0, 1}, {duration * 0.4f, 1 + amount, Ease::Out}, {duration, 1, Ease::InOut}},
                              AtEnd::Rest}}};
}

AnimationClip ScaleTo(float from, float to, float duration) {
    return {.name = "ScaleTo",
            .duration = duration,
            .tracks = {ScaleTrack{{0, from}, {duration, to, Ease::BackOut}}}};
}

namespace {

// Swings between +amplitude and −amplitude, each swing smaller, ending at 0.
Track Swing(Property property, float amplitude, float duration) {
    constexpr int kSwings = 4;
    Track track{property, {{0, 0}}, AtEnd::Rest};
    for (int i = 1; i <= kSwings; ++i) {
        // The factor falls by a quarter per swing: 4/4, 3/4, 2/4, 1/4. An amplitude of 0.15 gives
        // 0.15, -0.1125, 0.075 and -0.0375.
        const float size = amplitude * static_cast<float>(kSwings + 1 - i) / kSwings;
        const float sign = i % 2 == 1 ? 1.0f : -1.0f;
        // Dividing by kSwings + 1 leaves the last fifth of the time for the return to 0: a 0.4 s
        // clip has its peaks at 0.08, 0.16, 0.24 and 0.32 s.
        track.keys.push_back({duration * static_cast<float>(i) / (kSwings + 1), sign * size, Ease::InOut});
    }
    track.keys.push_back({duration, 0, Ease::InOut});
    return track;
}

}  // namespace

AnimationClip Shake(float distance, float duration) {
    return {.name = "Shake", .duration = duration, .tracks = {Swing(Property::OffsetX, distance, duration)}};
}

AnimationClip Wobble(float degrees, float duration) {
    return {.name = "Wobble", .duration = duration, .tracks = {Swing(Property::Rotation, degrees, duration)}};
}

AnimationClip Float(float height, float period) {
    // The last key repeats the first value, so the loop restarts without a jump.
    return {.name = "Float",
            .duration = period,
            .tracks = {OffsetYTrack{{0, 0}, {period / 2, height, Ease::InOut}, {period, 0, Ease::InOut}}},
            .loop = true};
}

AnimationClip Beat(float amount, float period) {
    return {.name = "Beat",
            .duration = period,
            .tracks = {ScaleTrack{{0, 1}, {period * 0.3f, 1 + amount, Ease::Out}, {period, 1, Ease::InOut}}},
            .loop = true};
}

AnimationClip Together(std::string name, std::initializer_list<AnimationClip> parts) {
    AnimationClip whole{.name = std::move(name)};
    // Tracks are appended with their own key times, so a shorter part is not stretched to the
    // longest one. Two parts that animate the same property both keep their tracks.
    for (const AnimationClip& part : parts) {
        whole.duration = std::max(whole.duration, part.Length());
        whole.tracks.insert(whole.tracks.end(), part.tracks.begin(), part.tracks.end());
        whole.loop = whole.loop || part.loop;
    }
    return whole;
}

}  // namespace platform::clips
