// DrawList: everything one frame shows, as textured triangles in world units, back to front. The
// renderer builds it; a backend draws it; two equal lists look the same, so an unchanged frame is skipped.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "math.h"
#include "sprite.h"

namespace platform {

// Pixels made at run time (text glyphs, generated shapes). `id` is unique per content, for caching.
// Transparent pixels carry the colour their edges should fade to (white for glyphs and dots), so the
// backend can filter them without a clean-up pass.
struct PixelImage {
    std::uint64_t id = 0;
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;  // row-major, top row first, 0xAABBGGRR in memory order R, G, B, A
};

// An id no PixelImage of this process had before (never 0): give one to every new content.
inline std::uint64_t NewPixelImageId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

// What a command's triangles sample: nothing (plain colour), a baked sprite's picture or a run-time image.
struct TextureRef {
    const Sprite* sprite = nullptr;
    std::shared_ptr<const PixelImage> image;

    friend bool operator==(const TextureRef& a, const TextureRef& b) {
        return a.sprite == b.sprite && (a.image ? a.image->id : 0) == (b.image ? b.image->id : 0);
    }
};

struct DrawVertex {
    Vec2 position;  // world units
    Color color;
    Vec2 uv;  // 0..1 of the texture, (0, 0) top-left
    friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

struct DrawCommand {
    TextureRef texture;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
    Color clear{0, 0, 0, 1};
    float halfHeight = 5;               // camera half-height in world units
    float layoutAspect = 16.0f / 9.0f;  // the narrowest field shown; a narrower screen gets bars (camera.h)
    std::vector<DrawCommand> commands;

    // A new command at the end, sampling `texture`; it takes the vertex and index room of a command
    // an earlier frame left (ClearKeepingRoom), so a frame like the last allocates nothing.
    DrawCommand& NewCommand(const TextureRef& texture = {});
    // The command the next quads of `texture` go into: the last one if it samples the same, else a new
    // one (quads of one picture drawn one after another are one draw).
    DrawCommand& CommandFor(const TextureRef& texture);
    // Empties the list, keeping its commands' room for the next frame's.
    void ClearKeepingRoom();

    // Equal when they show the same; the room kept is not part of what a list shows.
    friend bool operator==(const DrawList& a, const DrawList& b) {
        return a.clear == b.clear && a.halfHeight == b.halfHeight && a.layoutAspect == b.layoutAspect &&
               a.commands == b.commands;
    }

private:
    // Emptied commands whose vectors keep their capacity; a copy of the list starts without any.
    struct Room {
        std::vector<DrawCommand> commands;
        Room() = default;
        Room(const Room&) {}
        Room& operator=(const Room&) { return *this; }
        Room(Room&&) = default;
        Room& operator=(Room&&) = default;
        ~Room() = default;
    };
    Room room_;
};

// True when `b` shows what `a` shows, each vertex no more than `slack` world units (on either axis) from
// its place in `a`: a motion smaller than that need not be drawn yet.
bool LooksTheSame(const DrawList& a, const DrawList& b, float slack);

}  // namespace platform
