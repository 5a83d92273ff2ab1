// Stock clips content reuses for panels and game objects: appear, disappear, answer, idle. Each returns a
// fresh clip named after itself ("PopIn", …); rename or combine them freely.
#pragma once

#include <initializer_list>
#include <string>

#include "animation_clip.h"
#include "math.h"

namespace platform::clips {

// Grows from nothing to full size with a springy overshoot; holds.
AnimationClip PopIn(float duration = 0.35f);
// Swells a little, then shrinks to nothing; holds at scale 0 (the object takes no press).
AnimationClip PopOut(float duration = 0.25f);
// Alpha 0 to 1; holds.
AnimationClip FadeIn(float duration = 0.3f);
// Alpha 1 to 0; holds at alpha 0 (the object takes no press).
AnimationClip FadeOut(float duration = 0.3f);
// Arrives from `from` (an offset in local units) to the rest position, slowing down; holds.
AnimationClip SlideIn(Vec2 from, float duration = 0.4f);
// Leaves the rest position for the offset `to`, speeding up; holds there.
AnimationClip SlideOut(Vec2 to, float duration = 0.4f);
// Swells by `amount` (0.2: 20 %) and settles back; returns to rest (a right answer).
AnimationClip Pulse(float amount = 0.2f, float duration = 0.4f);
// Goes from `from` to `to` times the rest scale with a small springy overshoot; holds (a selected piece
// stands larger until it is answered).
AnimationClip ScaleTo(float from, float to, float duration = 0.2f);
// Shakes sideways by `distance` local units, dying away; returns to rest (a wrong answer).
AnimationClip Shake(float distance = 0.15f, float duration = 0.4f);
// Rocks by `degrees` either way, dying away; returns to rest.
AnimationClip Wobble(float degrees = 12, float duration = 0.5f);
// Bobs up by `height` and back once per `period` seconds; loops (an idle balloon, a hint).
AnimationClip Float(float height = 0.15f, float period = 2);
// Beats: swells by `amount` and back once per `period` seconds; loops (a pointing hand).
AnimationClip Beat(float amount = 0.1f, float period = 0.8f);

// One clip named `name` with the tracks of all `parts`, as long as the longest; loops if any part loops.
// Together("show", {PopIn(), FadeIn()}).
AnimationClip Together(std::string name, std::initializer_list<AnimationClip> parts);

}  // namespace platform::clips
