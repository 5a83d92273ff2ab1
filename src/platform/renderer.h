// Renderer: builds each frame's draw list from the scene and has the backend present it when it changed.
//
// The list, back to front:
//   1. the world layer: every active, enabled Drawable of layer World, by sorting order (lower first),
//      then farther (larger) world z first, then earlier-created first;
//   2. the UI layer on top: depth first through the hierarchy, roots in creation order, an object's own
//      drawables before its children's, later siblings over earlier ones.
// An object whose world alpha is 0 draws nothing, and neither do its descendants.
//
// Render on demand (the frame's last step, never headless): the frame is presented only if its list
// differs from the one presented last, the screen size changed, or the backend asks for a redraw (an
// exposed window). A list differs when anything but its vertices' places changed, or a vertex moved half a
// screen pixel or more since the last present: a gentle motion is drawn every few frames, each time it
// has moved that far. A frame at rest costs building and comparing the list, nothing more.
#pragma once

#include <cstdint>
#include <vector>

#include "draw_list.h"
#include "drawable.h"

namespace platform {

class Engine;
class SceneObject;

class Renderer {
public:
    // A soft sky blue, behind everything until content sets its own.
    static constexpr Color kDefaultClear = Color::FromBytes(0xCF, 0xE8, 0xF6);

    explicit Renderer(Engine& engine) : engine_(engine) {}

    // Builds this frame's list and presents it if it differs from the last one presented; true if it did.
    bool RenderIfChanged();
    // Builds this frame's list without presenting it; valid until the next build.
    const DrawList& BuildList();
    // The list presented last.
    const DrawList& LastPresented() const { return last_; }

    // The colour behind everything; the next frame shows it.
    void SetClearColor(Color color) { clear_ = color; }
    Color ClearColor() const { return clear_; }

private:
    struct WorldItem {
        const Drawable* drawable;
        int order;
        float z;
        std::uint64_t creation;
    };

    void Collect(const SceneObject& object, float parentAlpha);

    Engine& engine_;
    Color clear_ = kDefaultClear;
    std::vector<WorldItem> world_;     // reused every frame
    std::vector<const Drawable*> ui_;  // reused every frame
    DrawList building_;
    DrawList last_;
    Vec2 lastScreen_{};
    bool presentedOnce_ = false;
};

}  // namespace platform
