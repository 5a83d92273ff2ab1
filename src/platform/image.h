// Image: a UI rectangle of its RectTransform's size, showing a sprite stretched over it (or fitted inside
// it with preserveAspect) or, if it is a `plainColour` image, a plain colour. Without a sprite any other
// image draws nothing: a picture that failed to load is left out, not shown as a coloured box. Drawn in the UI layer, tinted by `color`
// and the object's world alpha, and by the state of a button on the same object (button.h) or of the
// button it is drawn on (`tintedBy`: a picture on a button greys and darkens with it).
//
// Presses: an image takes a press only if `blocksPresses` (the dimming image behind a panel keeps the
// play field from being touched while it is shown) and only where it is drawn: not when its colour
// alpha × world alpha is 0 or its scale is 0 (press_area.h rule 3). It leaves presses to a button or
// slider on its own object.
#pragma once

#include "component.h"
#include "drawable.h"
#include "frame_hooks.h"
#include "math.h"
#include "rect_transform.h"
#include "sprite.h"

namespace platform {

class Button;

class Image : public Component, public Drawable, public UiPressTarget {
public:
    const Sprite* sprite = nullptr;
    Color color = kWhite;
    bool plainColour = false;     // without a sprite, fill the rect with `color` (a dimming layer, a panel)
    bool preserveAspect = false;  // fit the sprite inside the rect, centred, instead of stretching it
    bool blocksPresses = false;   // takes presses where it is drawn, so nothing below gets them
    // A button, on an ancestor, whose state tints this image too; null for none. It must outlive the
    // image (an ancestor does).
    const Button* tintedBy = nullptr;

    Image() = default;
    explicit Image(const Sprite* picture, Color tint = kWhite) : sprite(picture), color(tint) {}

    // The drawn quad in the object's local canvas units (the rect, or the fitted part of it).
    CanvasRect DrawnRect() const;

    Layer DrawLayer() const override { return Layer::Ui; }
    // One quad; nothing without a RectTransform, at alpha 0 or at scale 0.
    void AppendTo(DrawList& list) const override;

    bool TakesPressAt(Vec2 world) const override;
    void OnUiPress(const PointerEvent&) override {}
    void OnUiRelease(const PointerEvent&, bool) override {}

    // sprite ("resource path/name", "" without one), color, plainColour, preserveAspect, blocksPresses,
    // tintedBy.
    void Inspect(Inspector& inspector) const override;
};

}  // namespace platform
