// The dump's "hint" section: whether the level's hint hand shows a move now, and which (docs/automation.md).
#include <nlohmann/json.hpp>

#include "UI/HintHand.h"
#include "platform/engine.h"
#include "script_mode.h"

namespace app {

namespace {

nlohmann::json HintSection(platform::Engine& engine) {
    const HintHand* hint = nullptr;
    for (platform::SceneObject* object : engine.Objects()) {
        if ((hint = object->GetComponent<HintHand>())) break;
    }
    nlohmann::json section{{"showing", hint && hint->Showing()}};
    if (!hint || !hint->Shown()) return section;
    const HintMove& move = *hint->Shown();
    section["kind"] = move.kind == HintMove::Kind::Drag ? "drag" : "tap";
    section["target"] = move.target;
    section["from"] = {move.from.x, move.from.y};
    section["to"] = {move.to.x, move.to.y};
    return section;
}

const ScriptSetupRegistration kHintSection{[](platform::ScriptRunner& runner) {
    runner.AddDumpSection({"hint", HintSection});
}};

}  // namespace

}  // namespace app
