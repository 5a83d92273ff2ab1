#include "robot/hint_moves.h"

#include <string_view>

#include "platform/component.h"
#include "platform/image.h"

namespace robot {

namespace {

bool Active(platform::Engine& engine, std::string_view address) {
    const platform::SceneObject* object = platform::FindByAddress(engine, address);
    return object && object->ActiveInHierarchy();
}

}  // namespace

bool LevelTakesMoves(platform::Engine& engine) {
    if (engine.Time().TimeScale() <= 0) return false;
    // Every panel dims the level behind it, and the dimming keeps presses off the level until the panel
    // is told to go.
    const platform::SceneObject* dim = platform::FindByAddress(engine, "Panels/Dim");
    const auto* dimming = dim ? dim->GetComponent<platform::Image>() : nullptr;
    const bool panelUp = dimming && dim->ActiveInHierarchy() && dimming->blocksPresses;
    return !panelUp && !Active(engine, "Letter Complete") && !Active(engine, "Loading Panel");
}

HintMove TapOn(const platform::Component& piece) {
    const platform::Vec2 at = piece.Object().Position().XY();
    return {HintMove::Kind::Tap, at, at, platform::AddressOf(piece.GetEngine(), piece)};
}

HintMove DragOf(const platform::Component& piece, platform::Vec2 from, platform::Vec2 to) {
    return {HintMove::Kind::Drag, from, to, platform::AddressOf(piece.GetEngine(), piece)};
}

}  // namespace robot
