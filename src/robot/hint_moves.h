// What the solvers build their right moves from: whether the level takes a child's moves now, the moves
// on a piece as a hint names them, and the piece a move named.
#pragma once

#include "UI/HintMove.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/object_address.h"
#include "platform/scene_object.h"

namespace platform {
class Component;
}

namespace robot {

// True while the level takes moves: time runs (not paused), no panel is up (guide, pause with its
// restart dialog, level complete), no praise overlay shows and the level is not being left.
bool LevelTakesMoves(platform::Engine& engine);
// A tap on `piece`'s object where it stands.
HintMove TapOn(const platform::Component& piece);
// A drag of `piece` from `from` (where a finger takes it) to `to`.
HintMove DragOf(const platform::Component& piece, platform::Vec2 from, platform::Vec2 to);

// The T on the object that `move` names, or null once it is gone.
template <class T>
T* MovedPiece(platform::Engine& engine, const HintMove& move) {
    platform::SceneObject* object = platform::FindByAddress(engine, move.target);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace robot
