// A mini-game scene whose game is not built yet: the common furniture with a friendly "coming soon"
// card and a way back to the menu, so no choice of the menu ever leads to a frozen screen.
#include <string>

#include "UI/Level_UI_Controller.h"
#include "content/art.h"
#include "content/level_furniture.h"
#include "content/scenes.h"
#include "content/ui_kit.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"

namespace content {

using namespace platform;

void BuildPlaceholderScene(Engine& engine, int sceneIndex) {
    FurnitureDef def;
    def.background = "scene_" + std::to_string(sceneIndex);
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    auto& controller = engine.CreateObject("Coming Soon").AddComponent<Level_UI_Controller>();
    WireController(furniture, controller);

    SceneObject& card =
        UiImage(*furniture.hud, "Coming Soon Card", RectDef::At(anchor::kCenter, {0, -40}, {900, 600}),
                Art(engine, "Sprites/ui/panels", "guide"))
            .Object();
    UiText(card, "Title", RectDef::At(anchor::kTop, {0, -150}, {800, 140}), "Coming soon!", 100,
           Color::FromBytes(240, 110, 40));
    UiText(card, "Line", RectDef::At(anchor::kCenter, {0, 0}, {760, 120}), "This game is still being made.",
           56);
    Ref<Level_UI_Controller> owner(&controller);
    UiButton(
        card, "Menu", RectDef::At(anchor::kBottom, {0, 120}, {170, 170}),
        Art(engine, "Sprites/ui/buttons", "home"),
        [owner] {
            if (owner) owner->Menu();
        },
        furniture.clicks);
}

}  // namespace content
