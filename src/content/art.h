// Looking up baked pictures and sounds by resource path and name, for scene authoring.
#pragma once

#include <memory>
#include <string_view>

#include "platform/math.h"

namespace platform {
class AudioClip;
class Engine;
struct Sprite;
}  // namespace platform

namespace content {

// The sprite `name` under `resourcePath`, or null (logged once by the resources) when it is missing:
// a missing picture is left out, it never stops a scene.
const platform::Sprite* Art(platform::Engine& engine, std::string_view resourcePath, std::string_view name);
// The clip named `name` from the assets' audio folder, or null when missing.
std::shared_ptr<const platform::AudioClip> Sound(platform::Engine& engine, std::string_view name);
// A narration clip by name, played from disk as it plays: a scene's narration is up to a minute of speech
// of which a round says one word (decoded whole, one clip held 7 to 10 MB).
std::shared_ptr<const platform::AudioClip> Narration(platform::Engine& engine, std::string_view name);
// A sprite's natural size in canvas units (sprites are baked at twice a 1080-line screen's density).
platform::Vec2 CanvasSize(const platform::Sprite* sprite, platform::Vec2 fallback = {100, 100});

}  // namespace content
