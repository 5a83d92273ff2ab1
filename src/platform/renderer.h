// Renderer: builds each frame's draw list from the scene and has the backend present it when it changed.
#pragma once

#include "draw_list.h"

namespace platform {

class Engine;

class Renderer {
public:
    explicit Renderer(Engine& engine) : engine_(engine) {}

    // Builds this frame's list and presents it if it differs from the last one presented.
    void RenderIfChanged();
    // The list presented last.
    const DrawList& LastPresented() const { return last_; }

private:
    Engine& engine_;
    DrawList last_;
    bool presentedOnce_ = false;
};

}  // namespace platform
