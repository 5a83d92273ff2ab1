// RectTransform: places a UI element in its parent's rect. The parent rect is the canvas's (canvas.h)
// or the parent element's; an element without either has a zero-size parent rect at its parent's origin.
//
// All in canvas units, y up. Anchors are points of the parent rect as fractions 0..1 from its
// bottom-left; two different anchors stretch the element with the parent. The pivot is the point of
// the element, 0..1 from its bottom-left, that sits on the object's local position:
//   size           = (anchorMax − anchorMin) × parent size + sizeDelta
//   local position = parent's bottom-left + parent size × (anchorMin + (anchorMax − anchorMin) × pivot)
//                    + anchoredPosition
//
// Layout writes the object's local x and y (its z is kept). A move of the local position by anyone else
// between two layouts (an animation, SetPosition from game code) is folded into anchoredPosition, so the
// element stays where it was moved to and keeps following its anchors when the parent rect changes.
// When layout runs is the canvas's concern (canvas.h).
#pragma once

#include <array>

#include "component.h"
#include "math.h"

namespace platform {

// Anchor points, 0..1 of the parent rect from its bottom-left.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

// A box in an element's local canvas units.
struct CanvasRect {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // True if `point` lies inside or on the edge.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// What content fills in for an element's placement (canvas units).
struct RectDef {
    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};   // from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};  // the size when the anchors meet; else added to the span they cover

    // An element of `size` at `position` from one anchor point, pivot at its centre unless given.
    static RectDef At(Vec2 anchorPoint, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        return {anchorPoint, anchorPoint, pivot, position, size};
    }
    // An element that covers its parent rect, less `inset` on every side.
    static RectDef Fill(float inset = 0) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}};
    }
};

class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(const RectDef& def) : def_(def) {}

    const RectDef& Def() const { return def_; }
    Vec2 AnchorMin() const { return def_.anchorMin; }
    Vec2 AnchorMax() const { return def_.anchorMax; }
    Vec2 Pivot() const { return def_.pivot; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return def_.sizeDelta; }
    // The element's size now (canvas units).
    Vec2 Size() const;

    // Each setter lays the element and its subtree out at once.
    void Set(const RectDef& def);
    void SetAnchors(Vec2 min, Vec2 max);
    // Both anchors at one point.
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    // Makes the size `size` with the current anchors (sets sizeDelta).
    void SetSize(Vec2 size);

    // The element's rect in its object's local canvas units: the pivot at the origin.
    CanvasRect LocalRect() const;
    // World corners: bottom-left, bottom-right, top-right, top-left (with the object's scale and rotation).
    std::array<Vec2, 4> WorldCorners() const;
    // True if the play-field point lies in the rect; never at scale 0. Brings the layout up to date first.
    bool ContainsWorldPoint(Vec2 world) const;

    // Writes this element's local position from its parent rect (after folding in moves by others).
    void LayOut();

    // anchorMin, anchorMax, pivot, anchoredPosition, size.
    void Inspect(Inspector& inspector) const override;

protected:
    void OnEnable() override;

private:
    struct ParentFrame {
        Vec2 size{};
        Vec2 pivot{};
    };
    ParentFrame Parent() const;
    // anchoredPosition with any move by others since the last layout folded in.
    void Adopt();

    RectDef def_;
    Vec2 written_{};  // the local x, y the last layout wrote
    bool laidOut_ = false;
};

// Lays out every RectTransform of `root`'s subtree (inactive ones too), parents before children.
void LayOutTree(SceneObject& root);

}  // namespace platform
