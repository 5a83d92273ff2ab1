// The furniture every level scene shares — background, HUD with pause and progress, guide panel,
// praise overlay, level-complete panel, pause panel, restart dialog, loading panel, dimming image and
// music — built once here; a mini-game scene adds only its manager and its own objects.
#pragma once

#include <functional>
#include <string>

#include "platform/sprite_renderer.h"
#include "vocabulary/spoken_lines.h"

namespace platform {
class AudioSource;
class Engine;
class SceneObject;
class Text;
}  // namespace platform

class HintHand;
class LevelGuide;
class Level_UI_Controller;

namespace content {

struct FurnitureDef {
    std::string background = "plain";  // name under Sprites/backgrounds
    // The guide panel's line, written and spoken (a manager that builds its line sets it itself).
    vocabulary::SpokenLine guideLine;
    // Fills the guide's demonstration group (the hand and what it shows); it gets a looping clip.
    std::function<void(platform::SceneObject& handGroup)> guideDemo;
    // Where the praise card between rounds sits: canvas units above the screen's centre. By default
    // low, below where letters, balloons and panels are laid out; a game with pieces there (baskets on
    // the ground) moves it to where its field is clear.
    float praiseY = -370;
};

// What a scene wires its manager to, and where its own objects go.
struct LevelFurniture {
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* playField = nullptr;  // world root for the game's own objects
    platform::SceneObject* panels = nullptr;     // the object carrying GamePanelManager
    platform::SceneObject* letterComplete = nullptr;
    platform::SceneObject* dialog = nullptr;
    platform::SceneObject* music = nullptr;
    platform::SceneObject* hud = nullptr;  // UI root below the panels, for a game's own controls
    // Where a game's pieces may be laid down whole: the layout's field below the HUD row (world units).
    platform::WorldRect pieceArea;
    platform::Text* guideText = nullptr;
    platform::SceneObject* guideDemo = nullptr;
    LevelGuide* guide = nullptr;
    platform::AudioSource* clicks = nullptr;
    HintHand* hint = nullptr;  // shows nothing until someone gives it a move source (HintHand::moves)
    // Points the furniture's controls and progress bar at the manager (used by WireController).
    std::function<void(Level_UI_Controller&, std::function<void()> replay)> wire;
};

// Builds the furniture into the scene being built.
LevelFurniture BuildLevelFurniture(platform::Engine& engine, const FurnitureDef& def);

// Sets the controller's scene references and binds the furniture's controls to its operations:
// pause → Pause, resume → Resume, menu → Menu, restart → Reload, next → NextLevel, start → OnGuideFinished,
// replay → `replay` (the manager's own restart; ReloadThisLevel when empty).
void WireController(LevelFurniture& furniture, Level_UI_Controller& controller,
                    std::function<void()> replay = {});

}  // namespace content
