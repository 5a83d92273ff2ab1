// The software renderer's partial redraw: which pixels a frame must draw again after the last presented
// one, and the composed under-layer that serves a steady motion over still layers.
//
// The window's surface keeps the last frame, so a frame whose list differs from the last one only in some
// commands draws again only the areas those commands covered before and cover now: each area is cleared
// (or copied from the under-layer) and every command touching it is drawn again, clipped to it. A picture
// SDL stretches on the way to the screen samples its texels differently when a clip cuts it, so an area
// grows over every such picture it would cut; our own stretched and turned copies sample each pixel from
// its own position and may be cut, and so may what fills the whole field (a background, the dimming
// behind a panel), one seamless sampling. The under-layer is drawn whole and cut out after, so
// its edges cut nothing.
#include <algorithm>
#include <cmath>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include "camera.h"
#include "sdl_backend.h"
#include "sdl_redraw.h"
#include "sdl_stretched_picture.h"

namespace platform {

namespace {

// Pixels round a command's corners that linear filtering may still touch.
constexpr float kBoundsMargin = 2;

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect inside{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &inside);
    return inside;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{0, 0, 0, 0};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    const SDL_Rect inside = Intersection(outer, inner);
    return SDL_RectEquals(&inside, &inner);
}

long Pixels(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// Joins the areas that overlap (or touch) until none do; true if any were joined.
bool JoinOverlapping(std::vector<SDL_Rect>& areas) {
    bool joined = false;
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < areas.size() && !again; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const SDL_Rect grownI{areas[i].x - 1, areas[i].y - 1, areas[i].w + 2, areas[i].h + 2};
                if (!SDL_HasIntersection(&grownI, &areas[j])) continue;
                areas[i] = Union(areas[i], areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                again = joined = true;
                break;
            }
        }
    }
    return joined;
}

// Whether a command is quads, four vertices each, whose two triangles (a b c, a c d) use their own four:
// a batch of sprites sharing a picture, or a text's glyphs.
bool IsQuads(const DrawCommand& command) {
    const std::size_t quads = command.vertices.size() / 4;
    if (quads == 0 || command.vertices.size() != quads * 4 || command.indices.size() != quads * 6)
        return false;
    for (std::size_t q = 0; q < quads; ++q) {
        const int* tri = &command.indices[q * 6];
        const int first = static_cast<int>(q * 4);
        if (tri[3] != tri[0] || tri[4] != tri[2]) return false;
        for (int k : {0, 1, 2, 5}) {
            if (tri[k] < first || tri[k] >= first + 4) return false;
        }
    }
    return true;
}

// One colour, and a parallelogram (the shape every sprite's quad keeps through moves, turns and scales).
bool IsPlainQuad(std::span<const DrawVertex> quad, const int* tri, int first) {
    const DrawVertex &a = quad[static_cast<std::size_t>(tri[0] - first)],
                     &b = quad[static_cast<std::size_t>(tri[1] - first)],
                     &c = quad[static_cast<std::size_t>(tri[2] - first)],
                     &d = quad[static_cast<std::size_t>(tri[5] - first)];
    const Vec2 across = b.position + d.position - a.position - c.position;
    const float size = std::fabs(c.position.x - a.position.x) + std::fabs(c.position.y - a.position.y);
    return a.color == b.color && a.color == c.color && a.color == d.color &&
           std::fabs(across.x) + std::fabs(across.y) <= 1e-4f * (1 + size);
}

SDL_Rect BoundingBox(const std::vector<SDL_Rect>& areas) {
    SDL_Rect box = areas.front();
    for (const SDL_Rect& area : areas) box = Union(box, area);
    return box;
}

}  // namespace

SdlBackend::ScreenBox SdlBackend::ScreenExtent(std::span<const DrawVertex> vertices, float pixelsPerUnit,
                                               Vec2 centre) {
    if (vertices.empty()) return {0, 0, 0, 0};
    float left = vertices[0].position.x, right = left;
    float bottom = vertices[0].position.y, top = bottom;
    for (const DrawVertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
    }
    // The same sums as DrawCommands makes per vertex: taken at the extremes, they give its extremes.
    return {centre.x + left * pixelsPerUnit, centre.y - top * pixelsPerUnit, centre.x + right * pixelsPerUnit,
            centre.y - bottom * pixelsPerUnit};
}

SDL_Rect SdlBackend::PixelBounds(std::span<const DrawVertex> vertices, float pixelsPerUnit, Vec2 centre) {
    if (vertices.empty()) return {0, 0, 0, 0};
    const ScreenBox box = ScreenExtent(vertices, pixelsPerUnit, centre);
    const int x0 = static_cast<int>(std::floor(box.left - kBoundsMargin));
    const int x1 = static_cast<int>(std::ceil(box.right + kBoundsMargin));
    const int y0 = static_cast<int>(std::floor(box.top - kBoundsMargin));
    const int y1 = static_cast<int>(std::ceil(box.bottom + kBoundsMargin));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect SdlBackend::PixelBounds(const DrawCommand& command, float pixelsPerUnit, Vec2 centre) {
    return PixelBounds(command.vertices, pixelsPerUnit, centre);
}

SDL_Rect SdlBackend::FieldRect(const DrawList& list) const {
    const FieldView view = FieldView::Fit(screen_, list.halfHeight, list.layoutAspect);
    return {0, static_cast<int>(std::lround(view.origin.y)), static_cast<int>(screen_.x),
            static_cast<int>(std::lround(view.size.y))};
}

float SdlBackend::PixelsPerUnit(const DrawList& list) const {
    return FieldView::Fit(screen_, list.halfHeight, list.layoutAspect).pixelsPerUnit;
}

bool SdlBackend::CutsExactly(const DrawCommand& command, float pixelsPerUnit) const {
    if (!command.texture.sprite && !command.texture.image) return true;
    if (!IsQuads(command)) return false;  // a mesh: taken as stretched
    SDL_Texture* texture = nullptr;
    if (command.texture.sprite) {
        const auto cached = spriteTextures_.find(command.texture.sprite->file.native());
        if (cached != spriteTextures_.end()) texture = cached->second.texture;
    } else if (const auto cached = imageTextures_.find(command.texture.image->id);
               cached != imageTextures_.end()) {
        texture = cached->second.texture;
    }
    if (!texture && !command.texture.image) return false;
    // Our own stretched and turned copies take each one-colour parallelogram of a readable picture, and
    // sample each pixel from its own position.
    if (texture && CanStretchFrom(texture)) {
        const std::span<const DrawVertex> vertices = command.vertices;
        bool plain = true;
        for (std::size_t q = 0; plain && q < vertices.size() / 4; ++q) {
            plain = IsPlainQuad(vertices.subspan(q * 4, 4), &command.indices[q * 6], static_cast<int>(q * 4));
        }
        if (plain) return true;
    }
    if (command.vertices.size() != 4) return false;
    // SDL's copy cuts exactly when it copies texel for texel; the screen size the draw takes (AsRect), so
    // the test is the one the draw makes.
    int w = 0, h = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    } else {
        w = command.texture.image->width;  // an image made a texture for each draw
        h = command.texture.image->height;
    }
    const ScreenBox box = ScreenExtent(command.vertices, pixelsPerUnit, {screen_.x / 2, screen_.y / 2});
    return IsTexelForTexel(box.right - box.left, w) && IsTexelForTexel(box.bottom - box.top, h);
}

bool SdlBackend::CoversOpaquely(const DrawList& list, std::size_t index, const SDL_Rect& area) {
    if (index >= list.commands.size()) return false;
    const DrawCommand& command = list.commands[index];
    // Only sprites have opaque textures (a run-time image always blends).
    if (!command.texture.sprite || command.vertices.size() != 4 || !IsQuads(command) ||
        !IsPlainQuad(command.vertices, command.indices.data(), 0) || command.vertices[0].color.a < 1) {
        return false;
    }
    // Upright (every corner on its box's edges), over every pixel of the area (a soft background's crumbs
    // of a pixel allowed).
    const auto across =
        std::ranges::minmax(command.vertices, {}, [](const DrawVertex& v) { return v.position.x; });
    const auto down =
        std::ranges::minmax(command.vertices, {}, [](const DrawVertex& v) { return v.position.y; });
    const bool upright = std::ranges::all_of(command.vertices, [&](const DrawVertex& v) {
        return (v.position.x == across.min.position.x || v.position.x == across.max.position.x) &&
               (v.position.y == down.min.position.y || v.position.y == down.max.position.y);
    });
    const ScreenBox box = ScreenExtent(command.vertices, PixelsPerUnit(list), {screen_.x / 2, screen_.y / 2});
    constexpr float kCrumb = 1.0f / 256;
    if (!upright || box.left > static_cast<float>(area.x) + kCrumb ||
        box.top > static_cast<float>(area.y) + kCrumb ||
        box.right < static_cast<float>(area.x + area.w) - kCrumb ||
        box.bottom < static_cast<float>(area.y + area.h) - kCrumb) {
        return false;
    }
    SDL_Texture* texture = TextureFor(command.texture);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    return texture && SDL_GetTextureBlendMode(texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
}

SDL_Rect SdlBackend::GrowOverStretched(SDL_Rect area, const DrawList& list, std::size_t from,
                                       const SDL_Rect& field) const {
    const float pixelsPerUnit = PixelsPerUnit(list);
    const Vec2 centre{screen_.x / 2, screen_.y / 2};
    for (bool grew = !SDL_RectEmpty(&area); grew;) {
        grew = false;
        for (std::size_t i = from; i < list.commands.size(); ++i) {
            const DrawCommand& command = list.commands[i];
            const SDL_Rect bounds = PixelBounds(command, pixelsPerUnit, centre);
            const SDL_Rect inside = Intersection(bounds, field);
            if (SDL_RectEquals(&inside, &field) || !SDL_HasIntersection(&inside, &area) ||
                CutsExactly(command, pixelsPerUnit)) {
                continue;
            }
            const SDL_Rect merged = Union(area, inside);
            if (SDL_RectEquals(&merged, &area)) continue;
            area = merged;
            grew = true;
        }
    }
    return Intersection(area, field);
}

SdlBackend::RedrawPlan SdlBackend::PlanRedraw(const DrawList& list) {
    // Only the software renderer keeps the presented pixels (in the window's surface) for the next frame.
    if (!software_ || !hasPresented_ || redraw_ || list.clear != lastList_.clear ||
        list.halfHeight != lastList_.halfHeight || list.layoutAspect != lastList_.layoutAspect ||
        screen_ != lastScreen_) {
        return {};
    }
    const float pixelsPerUnit = PixelsPerUnit(list);
    const Vec2 centre{screen_.x / 2, screen_.y / 2};
    const SDL_Rect field = FieldRect(list);
    const auto& now = list.commands;
    const auto& before = lastList_.commands;
    // What stayed the same at both ends is left alone; everything between, before and now, is redrawn.
    std::size_t head = 0;
    while (head < now.size() && head < before.size() && now[head] == before[head]) ++head;
    std::size_t tail = 0;
    while (tail < now.size() - head && tail < before.size() - head &&
           now[now.size() - 1 - tail] == before[before.size() - 1 - tail]) {
        ++tail;
    }
    std::vector<SDL_Rect> changed;
    auto add = [&](std::span<const DrawVertex> vertices) {
        const SDL_Rect inside = Intersection(PixelBounds(vertices, pixelsPerUnit, centre), field);
        if (!SDL_RectEmpty(&inside)) changed.push_back(inside);
    };
    // Lists of the same length differ where their commands differ (a pulsing picture and a moving hand
    // leave what lies between them alone); otherwise everything between the two ends changed.
    // Two batches of the same quads differ where their quads differ (one card of a grid pulsing).
    const bool sameLength = now.size() == before.size();
    auto addQuadsThatDiffer = [&](const DrawCommand& a, const DrawCommand& b) {
        for (std::size_t v = 0; v < a.vertices.size(); v += 4) {
            const std::span<const DrawVertex> quadA(&a.vertices[v], 4), quadB(&b.vertices[v], 4);
            if (std::equal(quadA.begin(), quadA.end(), quadB.begin())) continue;
            add(quadA);
            add(quadB);
        }
    };
    for (std::size_t i = head; i < now.size() - tail; ++i) {
        if (sameLength && now[i] == before[i]) continue;
        if (sameLength && now[i].texture == before[i].texture && now[i].indices == before[i].indices &&
            now[i].vertices.size() == before[i].vertices.size() && IsQuads(now[i])) {
            addQuadsThatDiffer(now[i], before[i]);
            continue;
        }
        add(now[i].vertices);
        if (i < before.size() - tail) add(before[i].vertices);
    }
    for (std::size_t i = now.size() - tail; i < before.size() - tail; ++i) add(before[i].vertices);
    JoinOverlapping(changed);
    const bool headHeld = head == lastHead_;
    lastHead_ = head;

    // Areas grown from command `from` up until none cuts a stretched picture, nor overlaps another.
    auto grown = [&](std::vector<SDL_Rect> areas, std::size_t from) {
        do {
            for (SDL_Rect& area : areas) area = GrowOverStretched(area, list, from, field);
        } while (JoinOverlapping(areas));
        return areas;
    };
    auto small = [&](const std::vector<SDL_Rect>& areas) {
        long pixels = 0;
        for (const SDL_Rect& area : areas) pixels += Pixels(area);
        return 2 * pixels <= Pixels(field);
    };
    if (changed.empty()) return {true, {}, 0, false, std::nullopt};

    // The layers below the first changed command, composed once, serve every frame whose changes stay
    // above them and inside the composed part: a guide's motion then costs its own pictures, not the
    // background, the dimming and the panel under it. A new under-layer is composed only when two frames
    // in a row changed from the same command up (a steady motion above still layers, not one passing
    // change), and when it would lie deeper than the one there is or the motion left it. It may be as large
    // as the field (a panel sliding over the whole level, the dimming fading in): copying it back is
    // a third of what drawing the stretched background again costs, and the scenes' memory has room for a
    // screen-sized layer (docs/performance.md).
    const std::size_t kept = underLayer_->commands.size();
    const bool keptStill =
        underLayer_->texture && kept <= head &&
        std::equal(underLayer_->commands.begin(), underLayer_->commands.end(), now.begin());
    const bool steady = headHeld && head > 0;
    if (keptStill && !(steady && kept < head)) {
        std::vector<SDL_Rect> areas = grown(changed, kept);
        if (std::all_of(areas.begin(), areas.end(),
                        [&](const SDL_Rect& area) { return Contains(underLayer_->rect, area); })) {
            return {true, std::move(areas), kept, true, std::nullopt};
        }
    }
    if (steady) {
        std::vector<SDL_Rect> areas = grown(changed, head);
        SDL_Rect under = BoundingBox(areas);
        // A motion that left the layer (a picture growing, one moving on) gets a layer over both, with
        // room round it, so a moving picture does not compose a layer every frame.
        if (keptStill && kept == head) under = Union(under, underLayer_->rect);
        const int room = field.h / 16;
        under = Intersection({under.x - room, under.y - room, under.w + 2 * room, under.h + 2 * room}, field);
        RedrawPlan whole;  // drawn whole once more, keeping its layers under `head` as they are drawn
        whole.from = head;
        whole.keepUnder = under;
        return whole;
    }
    std::vector<SDL_Rect> areas = grown(changed, 0);
    if (!small(areas)) return {};
    return {true, std::move(areas), 0, false, std::nullopt};
}

void SdlBackend::KeepUnderLayer(const DrawList& list, std::size_t count, const SDL_Rect& rect) {
    // Read back from the screen right after the layers were drawn whole, so no picture is cut where the
    // part kept ends, and no screen-sized target is needed to compose them.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_GetWindowPixelFormat(window_),
                                             SDL_TEXTUREACCESS_STREAMING, rect.w, rect.h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return;
    }
    const bool read =
        SDL_RenderReadPixels(renderer_, &rect, SDL_GetWindowPixelFormat(window_), pixels, pitch) == 0;
    SDL_UnlockTexture(texture);
    if (!read) {
        SDL_DestroyTexture(texture);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    underLayer_->texture = texture;
    underLayer_->rect = rect;
    underLayer_->commands.assign(list.commands.begin(),
                                 list.commands.begin() + static_cast<std::ptrdiff_t>(count));
}

void SdlBackend::DropUnderLayer() {
    if (!underLayer_) return;
    if (underLayer_->texture) SDL_DestroyTexture(underLayer_->texture);
    *underLayer_ = {};
}

void SdlBackend::Draw(const DrawList& list, const RedrawPlan& plan) {
    const FieldView view = FieldView::Fit(screen_, list.halfHeight, list.layoutAspect);
    // Textures are decoded at the field's density; a new density loads them again at the new one.
    if (view.pixelsPerUnit != texturesPixelsPerUnit_) {
        DropAllTextures();
        texturesPixelsPerUnit_ = view.pixelsPerUnit;
    }
    if (std::exchange(sceneChanged_, false)) {
        DropSpriteTexturesNotIn(list);
#ifdef __GLIBC__
        // The old scene's pictures and clips leave free pages inside the heap: they go back to the system.
        malloc_trim(0);
#endif
    }
    LoadNewSprites(list);
    if (!plan.partial) {
        DropUnderLayer();
        DrawWhole(list, plan.from, plan.keepUnder ? &*plan.keepUnder : nullptr);
    }
    for (const SDL_Rect& area : plan.areas) {
        SDL_RenderSetClipRect(renderer_, &area);
        if (plan.overUnderLayer) {
            const SDL_Rect from{area.x - underLayer_->rect.x, area.y - underLayer_->rect.y, area.w, area.h};
            SDL_RenderCopy(renderer_, underLayer_->texture, &from, &area);
        } else if (!CoversOpaquely(list, plan.from, area)) {
            UseClearColor(list);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &area);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        DrawCommands(list, plan.from, list.commands.size(), area, {0, 0});
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL draws what it queued with a texture before destroying it.
    for (SDL_Texture* texture : transient_) SDL_DestroyTexture(texture);
    transient_.clear();
}

}  // namespace platform
