/*
 * Thin lookups that pass a name to the engine's resources or the audio loaders, plus a size
 * conversion with a fallback for a missing picture.
 */
#include "content/art.h"

#include "platform/audio_library.h"
#include "platform/engine.h"

namespace content {

const platform::Sprite* Art(platform::Engine& engine, std::string_view resourcePath, std::string_view name) {
    return engine.GetResources().Load(resourcePath, name);
}

std::shared_ptr<const platform::AudioClip> Sound(platform::Engine& engine, std::string_view name) {
    return platform::LoadClip(engine, name);
}

std::shared_ptr<const platform::AudioClip> Narration(platform::Engine& engine, std::string_view name) {
    return platform::LoadStreamedClip(engine, name);
}

// Half the pixel size: a sprite of 240 × 262 pixels gives {120, 131}.
platform::Vec2 CanvasSize(const platform::Sprite* sprite, platform::Vec2 fallback) {
    if (!sprite) return fallback;
    return {static_cast<float>(sprite->width) / 2, static_cast<float>(sprite->height) / 2};
}

}  // namespace content
