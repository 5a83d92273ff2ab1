// Drawable: a component that draws. Each frame the renderer asks every active, enabled drawable for
// its triangles: first the world layer, back to front, then the UI layer on top of it.
#pragma once

namespace platform {

struct DrawList;

class Drawable {
public:
    enum class Layer { World, Ui };

    virtual ~Drawable() = default;

    virtual Layer DrawLayer() const = 0;
    // World layer: lower sorting orders are drawn first, then farther (larger z) before nearer, then
    // earlier-created before later. The UI layer ignores it and draws depth first through the
    // hierarchy, later siblings on top.
    virtual int SortingOrder() const { return 0; }
    // Called on every drawable of the frame before any AppendTo: the place to make what several
    // drawables share (a text adds its glyphs to its font's atlas here, so the frame uses one atlas).
    virtual void PrepareDraw() const {}
    // Appends this component's triangles (world units) to `list`.
    virtual void AppendTo(DrawList& list) const = 0;
};

}  // namespace platform
