/*
 * Gathers a frame's triangles into draw commands and compares two finished lists. CommandFor
 * extends the last command while the texture stays the same; otherwise NewCommand starts one, from
 * the emptied commands in room_ if there are some. ClearKeepingRoom refills that pool, so vertex
 * and index capacity is reused from frame to frame.
 */
#include "draw_list.h"

#include <algorithm>
#include <cmath>

namespace platform {

// The returned reference holds only until the next command is added, which may move the elements
// of commands.
DrawCommand& DrawList::NewCommand(const TextureRef& texture) {
    if (room_.commands.empty()) {
        commands.emplace_back();
    } else {
        commands.push_back(std::move(room_.commands.back()));
        room_.commands.pop_back();
    }
    DrawCommand& command = commands.back();
    command.texture = texture;
    return command;
}

DrawCommand& DrawList::CommandFor(const TextureRef& texture) {
    if (!commands.empty() && commands.back().texture == texture) return commands.back();
    return NewCommand(texture);
}

void DrawList::ClearKeepingRoom() {
    // Last first, so the next frame's first command gets this frame's first command's room.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        command->texture = {};  // a run-time image is not kept alive by the room
        command->vertices.clear();
        command->indices.clear();
        room_.commands.push_back(std::move(*command));
    }
    commands.clear();
}

bool LooksTheSame(const DrawList& a, const DrawList& b, float slack) {
    if (a.clear != b.clear || a.halfHeight != b.halfHeight || a.layoutAspect != b.layoutAspect ||
        a.commands.size() != b.commands.size()) {
        return false;
    }
    // Only positions get slack. With slack 0.02, a vertex moved by 0.01 on x and 0.03 on y counts
    // as different.
    auto near = [slack](const DrawVertex& p, const DrawVertex& q) {
        return p.color == q.color && p.uv == q.uv && std::fabs(p.position.x - q.position.x) <= slack &&
               std::fabs(p.position.y - q.position.y) <= slack;
    };
    // No end is passed for b.commands, so this relies on the size check above.
    return std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(),
                      [&](const DrawCommand& x, const DrawCommand& y) {
                          return x.texture == y.texture && x.indices == y.indices &&
                                 std::equal(x.vertices.begin(), x.vertices.end(), y.vertices.begin(),
                                            y.vertices.end(), near);
                      });
}

}  // namespace platform
