#include "renderer.h"

#include "engine.h"

namespace platform {

void Renderer::RenderIfChanged() {
    DrawList list;
    if (presentedOnce_ && list == last_) return;
    engine_.GetBackend().Present(list);
    last_ = std::move(list);
    presentedOnce_ = true;
}

}  // namespace platform
