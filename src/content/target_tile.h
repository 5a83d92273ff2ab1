// The target tile of the letter-balloon games: a pale card in the HUD's top-right corner showing what
// the child is looking for; caught pictures fly to it and it pulses ("matched") as each one lands.
#pragma once

namespace platform {
class Engine;
class Image;
class SceneObject;
}  // namespace platform

namespace content {

struct TargetTile {
    platform::Image* card = nullptr;    // the tile behind the target
    platform::Image* target = nullptr;  // the target picture; its animator answers "matched"
};

// The target is laid out in small units (70 across, the size the games give a shape) and drawn
// kTargetScale times larger.
inline constexpr float kTargetScale = 2.2f;

// Builds the tile under `hud`.
TargetTile BuildTargetTile(platform::Engine& engine, platform::SceneObject& hud);

}  // namespace content
