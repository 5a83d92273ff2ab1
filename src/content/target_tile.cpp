/*
 * Builds a card image pinned to the HUD's top-right anchor and a smaller picture centred on it,
 * then returns pointers to both. The caller supplies the target's sprite, as none is set here.
 */
#include "content/target_tile.h"

#include "content/art.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/image.h"

namespace content {

using namespace platform;

namespace {

// Clear of the pause control (top left) and the progress bar (top centre) on every screen.
constexpr Vec2 kTileAt{-165, -165};
constexpr Vec2 kTileSize{230, 230};
// Drawn at kTargetScale this covers 70 × 2.2 = 154 units, which leaves 38 of the 230-unit card on
// each side.
constexpr Vec2 kTargetSize{70, 70};

}  // namespace

TargetTile BuildTargetTile(Engine& engine, SceneObject& hud) {
    TargetTile tile;
    tile.card = &UiImage(hud, "Target Tile", RectDef::At(anchor::kTopRight, kTileAt, kTileSize),
                         Art(engine, "Sprites/ui/cards", "tile"));
    tile.target =
        &UiImage(tile.card->Object(), "Target", RectDef::At(anchor::kCenter, {0, 0}, kTargetSize), nullptr);
    tile.target->preserveAspect = true;
    tile.target->Object().SetLocalScale({kTargetScale, kTargetScale, 1});
    auto& animator = tile.target->Object().AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;
    // Pulse and wobble both take 0.45 s, on a clock that stands still at time scale 0.
    animator.AddClip("matched",
                     clips::Together("matched", {clips::Pulse(0.3f, 0.45f), clips::Wobble(8, 0.45f)}));
    return tile;
}

}  // namespace content
