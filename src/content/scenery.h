// Scene-wide pieces every scene uses: the background picture and the music.
#pragma once

#include <string_view>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace content {

// Where the backgrounds are.
inline constexpr std::string_view kBackgroundPictures = "Sprites/backgrounds";

// A world picture from kBackgroundPictures, behind everything, scaled to cover the screen.
platform::SceneObject& Background(platform::Engine& engine, std::string_view name);
// A looping music source that starts with its scene at `volume`, with the scene's SoundManager.
platform::SceneObject& Music(platform::Engine& engine, std::string_view clip, float volume);

}  // namespace content
