/*
 * Turns a UI rectangle into one textured or plain quad and decides whether a press lands on it.
 * Drawing and press testing both have the canvas ensure its layout first and then take their
 * geometry from DrawnRect, so the area that blocks presses matches the picture, even one fitted by
 * aspect. DrawnRect does not ask for a layout itself, so its caller has to do that beforehand.
 */
#include "image.h"

#include <string>

#include "button.h"
#include "canvas.h"
#include "component_fields.h"
#include "draw_list.h"
#include "scene_object.h"
#include "slider.h"

namespace platform {

CanvasRect Image::DrawnRect() const {
    const auto* rect = Object().GetComponent<RectTransform>();
    if (!rect) return {};
    CanvasRect r = rect->LocalRect();
    if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0) return r;
    const Vec2 size = r.Size();
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    // The side that runs out first limits the size: in a 200 × 100 rect a 50 × 50 sprite becomes
    // 100 × 100, and a 400 × 100 one becomes 200 × 50.
    const Vec2 fitted =
        size.x > size.y * aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    const Vec2 center = r.Center();
    return {center - fitted * 0.5f, center + fitted * 0.5f};
}

void Image::AppendTo(DrawList& list) const {
    const SceneObject& object = Object();
    if (!object.GetComponent<RectTransform>()) return;
    if (Canvas* canvas = Canvas::Of(object)) canvas->EnsureLayout();
    const Vec3 scale = object.LossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    Color tint = color.Faded(object.WorldAlpha());
    if (const auto* button = object.GetComponent<Button>()) tint = tint * button->StateTint();
    if (tintedBy) tint = tint * tintedBy->StateTint();
    if (tint.a <= 0) return;
    if (sprite ? sprite->width <= 0 || sprite->height <= 0 : !plainColour) return;

    DrawCommand& command = list.CommandFor({sprite, nullptr});
    // The command may already hold other quads, so the indices count from here: with 4 vertices
    // present they are 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(command.vertices.size());
    const CanvasRect r = DrawnRect();
    auto place = [&](float x, float y) { return object.TransformPoint({x, y, 0}).XY(); };
    // Canvas y runs up but v runs down, so the lower edge gets v = 1.
    command.vertices.push_back({place(r.min.x, r.min.y), tint, {0, 1}});
    command.vertices.push_back({place(r.max.x, r.min.y), tint, {1, 1}});
    command.vertices.push_back({place(r.max.x, r.max.y), tint, {1, 0}});
    command.vertices.push_back({place(r.min.x, r.max.y), tint, {0, 0}});
    command.indices.insert(command.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

bool Image::TakesPressAt(Vec2 world) const {
    if (!blocksPresses || (!sprite && !plainColour)) return false;
    const SceneObject& object = Object();
    if (color.a * object.WorldAlpha() <= 0) return false;
    const auto* button = object.GetComponent<Button>();
    const auto* slider = object.GetComponent<Slider>();
    // A disabled button or slider does not count, so the image can still block presses there.
    if ((button && button->Enabled()) || (slider && slider->Enabled())) return false;
    if (!object.GetComponent<RectTransform>()) return false;
    if (Canvas* canvas = Canvas::Of(object)) canvas->EnsureLayout();
    const Vec3 scale = object.LossyScale();
    // A zero scale has no inverse, so this test must come before InverseTransformPoint.
    if (scale.x == 0 || scale.y == 0) return false;
    return DrawnRect().Contains(object.InverseTransformPoint({world.x, world.y, 0}).XY());
}

void Image::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("sprite", sprite ? sprite->resourcePath + "/" + sprite->name : std::string());
    inspector.Field("color", color);
    inspector.Field("plainColour", plainColour);
    inspector.Field("preserveAspect", preserveAspect);
    inspector.Field("blocksPresses", blocksPresses);
    inspector.Field("tintedBy", static_cast<const Component*>(tintedBy));
}

}  // namespace platform
