#include "content/effects.h"

#include "content/art.h"
#include "platform/scene_object.h"

namespace content {

using namespace platform;

namespace {

constexpr float kThrowSeconds = 0.1f;
constexpr float kEndSizeRatio = 0.5f;
// A deep gold: with the star's dark rim it stands out on cream, pale walls and sky alike.
constexpr Color kGold = Color::FromBytes(255, 196, 0);

}  // namespace

ParticleEffect& AddStarBurst(SceneObject& object, const StarBurst& burst) {
    ParticleSettings look;
    look.burstCount = burst.count;
    look.duration = kThrowSeconds;
    look.lifetime = burst.lifetime;
    look.speed = burst.speed;
    look.emitRadius = burst.emitRadius;
    look.gravity = burst.gravity;
    look.startSize = burst.size;
    look.endSize = burst.size * kEndSizeRatio;
    look.startColor = kGold;
    look.endColor = burst.fadeTo;
    look.sprite = Art(object.GetEngine(), "Sprites/effects", "star_rimmed");
    look.sortingOrder = burst.sortingOrder;
    look.space = ParticleSettings::Space::World;
    return object.AddComponent<ParticleEffect>(look);
}

}  // namespace content
