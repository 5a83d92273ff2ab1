// Sound effects, music loops and narration clips, synthesised in code into the assets' audio folder.
#pragma once

#include <filesystem>
#include <string>

namespace bake {

// Writes every clip as <audioDir>/<name>.wav; returns false with a one-line reason in `error`.
bool BakeAudio(const std::filesystem::path& audioDir, std::string& error);

}  // namespace bake
