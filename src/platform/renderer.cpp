#include "renderer.h"

#include <algorithm>
#include <utility>

#include "camera.h"
#include "engine.h"

namespace platform {

namespace {

// A frame whose pictures moved less than this many pixels since the last one shown is not drawn: a picture
// bobbing gently is drawn again each time it has moved half a pixel, not every frame.
constexpr float kStillPixels = 0.5f;

}  // namespace

// One walk through the live hierarchy finds both layers; inactive and invisible subtrees are cut off
// whole, so the cost follows what is shown, not what exists.
void Renderer::Collect(const SceneObject& object, float parentAlpha) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const float alpha = parentAlpha * object.Alpha();
    if (alpha <= 0) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        const Drawable* drawable = component->AsDrawable();
        if (!drawable) continue;
        if (drawable->DrawLayer() == Drawable::Layer::Ui) {
            ui_.push_back(drawable);
        } else {
            world_.push_back(
                {drawable, drawable->SortingOrder(), object.Position().z, component->CreationIndex()});
        }
    }
    for (const SceneObject* child : object.Children()) Collect(*child, alpha);
}

const DrawList& Renderer::BuildList() {
    world_.clear();
    ui_.clear();
    for (const SceneObject* root : engine_.Roots()) Collect(*root, 1);
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.creation < b.creation;
    });

    building_.clear = clear_;
    building_.halfHeight = Camera::kHalfHeight;
    building_.layoutAspect = engine_.MainCamera().LayoutAspect();
    building_.ClearKeepingRoom();
    for (const WorldItem& item : world_) item.drawable->PrepareDraw();
    for (const Drawable* drawable : ui_) drawable->PrepareDraw();
    for (const WorldItem& item : world_) item.drawable->AppendTo(building_);
    for (const Drawable* drawable : ui_) drawable->AppendTo(building_);
    return building_;
}

bool Renderer::RenderIfChanged() {
    BuildList();
    Backend& backend = engine_.GetBackend();
    const Vec2 screen = backend.ScreenSize();
    const float pixelsPerUnit =
        FieldView::Fit(screen, building_.halfHeight, building_.layoutAspect).pixelsPerUnit;
    const float slack = pixelsPerUnit > 0 ? kStillPixels / pixelsPerUnit : 0;
    if (presentedOnce_ && screen == lastScreen_ && !backend.RedrawNeeded() &&
        LooksTheSame(last_, building_, slack)) {
        return false;
    }
    backend.Present(building_);
    std::swap(last_, building_);
    lastScreen_ = screen;
    presentedOnce_ = true;
    return true;
}

}  // namespace platform
