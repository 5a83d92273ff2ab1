/*
 * Places an object by anchors, pivot and offset within its parent's rectangle, and keeps that
 * definition in step with moves made directly on the object. Setters first take in such a move,
 * then change the definition and lay out the whole subtree, since children measure themselves
 * against this size and pivot. Sizes are computed on demand up the parent chain, never stored.
 */
#include "rect_transform.h"

#include "canvas.h"
#include "component_fields.h"
#include "scene_object.h"

namespace platform {

namespace {

Vec2 Times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform::ParentFrame RectTransform::Parent() const {
    const SceneObject* parent = Object().Parent();
    if (!parent) return {};
    // A canvas wins over a RectTransform on the same parent, and its origin is its centre.
    if (const Canvas* canvas = parent->GetComponent<Canvas>()) return {canvas->Size(), {0.5f, 0.5f}};
    if (const RectTransform* rect = parent->GetComponent<RectTransform>())
        return {rect->Size(), rect->Pivot()};
    return {};
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Object().LocalPosition().XY();
    // Any distance from the position last written is a move by others. With offset 10, written 110
    // and the object now at 115, the result is 15. Before the first layout there is nothing to
    // compare with.
    return laidOut_ ? def_.anchoredPosition + (local - written_) : def_.anchoredPosition;
}

Vec2 RectTransform::Size() const {
    // Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 180.
    return Times(def_.anchorMax - def_.anchorMin, Parent().size) + def_.sizeDelta;
}

void RectTransform::Adopt() {
    // Must come before written_ is updated, or the outside move would be lost.
    def_.anchoredPosition = AnchoredPosition();
    written_ = Object().LocalPosition().XY();
}

void RectTransform::LayOut() {
    Adopt();
    const ParentFrame parent = Parent();
    const Vec2 span = def_.anchorMax - def_.anchorMin;
    // The anchor point measured from the parent's pivot. On one axis, with parent size 200, parent
    // pivot 0.5 and both anchors at 1, it is 200 - 100 = 100; an offset of -10 then puts the
    // object at 90.
    const Vec2 reference =
        Times(parent.size, def_.anchorMin + Times(span, def_.pivot)) - Times(parent.pivot, parent.size);
    const Vec2 at = reference + def_.anchoredPosition;
    SceneObject& object = Object();
    object.SetLocalPosition({at.x, at.y, object.LocalPosition().z});
    written_ = at;
    laidOut_ = true;
}

void RectTransform::OnEnable() {
    LayOutTree(Object());
}

void RectTransform::Set(const RectDef& def) {
    def_ = def;
    written_ = Object().LocalPosition().XY();  // the new definition replaces any move by others
    LayOutTree(Object());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Adopt();
    def_.anchorMin = min;
    def_.anchorMax = max;
    LayOutTree(Object());
}

void RectTransform::SetPivot(Vec2 pivot) {
    Adopt();
    def_.pivot = pivot;
    LayOutTree(Object());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Without this, the layout below would add an earlier outside move to the new position.
    Adopt();
    def_.anchoredPosition = position;
    LayOutTree(Object());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Adopt();
    def_.sizeDelta = sizeDelta;
    LayOutTree(Object());
}

void RectTransform::SetSize(Vec2 size) {
    // Solves Size() for sizeDelta: 150 wanted in a parent of 200 with anchors 0 to 1 stores -50.
    // With stretched anchors, a later change of the parent's size changes this one too.
    SetSizeDelta(size - Times(def_.anchorMax - def_.anchorMin, Parent().size));
}

CanvasRect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the local origin, so size 100 with pivot 0.25 runs from -25 to 75.
    return {Times(def_.pivot, size) * -1.0f, Times(Vec2{1, 1} - def_.pivot, size)};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const CanvasRect r = LocalRect();
    const SceneObject& object = Object();
    auto place = [&](float x, float y) { return object.TransformPoint({x, y, 0}).XY(); };
    return {place(r.min.x, r.min.y), place(r.max.x, r.min.y), place(r.max.x, r.max.y),
            place(r.min.x, r.max.y)};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const SceneObject& object = Object();
    // Pending layout can still move or resize the rectangle, so it is settled before the test.
    if (Canvas* canvas = Canvas::Of(object)) canvas->EnsureLayout();
    const Vec3 scale = object.LossyScale();
    // A zero scale has no inverse transform.
    if (scale.x == 0 || scale.y == 0) return false;
    return LocalRect().Contains(object.InverseTransformPoint({world.x, world.y, 0}).XY());
}

void RectTransform::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("anchorMin", def_.anchorMin);
    inspector.Field("anchorMax", def_.anchorMax);
    inspector.Field("pivot", def_.pivot);
    inspector.Field("anchoredPosition", AnchoredPosition());
    inspector.Field("size", Size());
}

void LayOutTree(SceneObject& root) {
    if (RectTransform* rect = root.GetComponent<RectTransform>()) rect->LayOut();
    // Objects without a RectTransform are walked through too, so rectangles deeper down are still
    // reached.
    for (SceneObject* child : root.Children()) LayOutTree(*child);
}

}  // namespace platform
