// Stock effects that several scenes share.
#pragma once

#include "platform/math.h"
#include "platform/particle_effect.h"

namespace platform {
class SceneObject;
}

namespace content {

// A star burst: gold stars thrown out at once from the object, shrinking and fading to `fadeTo` as they
// fall; thrown in the world, so they stay where they flew. What differs between its uses:
struct StarBurst {
    int count = 22;
    float size = 0.42f;  // world units across at birth; a star ends at half of it
    platform::ParticleSettings::Range speed{2.0f, 4.0f};
    platform::ParticleSettings::Range lifetime{0.45f, 0.85f};
    float gravity = 2.5f;
    float emitRadius = 0;  // stars are born anywhere within this distance of the object
    // Warm and mostly opaque to the end: a star that fades out wholly turns peach on cream and grey on
    // the sky; it shrinks instead, and is gone at the end of its life.
    platform::Color fadeTo = platform::Color::FromBytes(255, 130, 0, 200);
    int sortingOrder = 10;
};

// Adds the burst to `object`; ParticleEffect::Play throws it.
platform::ParticleEffect& AddStarBurst(platform::SceneObject& object, const StarBurst& burst = {});

}  // namespace content
