#include "draw_list.h"

namespace platform {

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

}  // namespace platform
