/*
 * Keeps recent lines in a bounded queue that Contains searches, and prints those that reach the
 * print level.
 */
#include "log.h"

#include <cstdio>

namespace platform {

std::optional<LogLevel> ParseLogLevel(std::string_view text) {
    if (text == "debug") return LogLevel::Debug;
    if (text == "info") return LogLevel::Info;
    if (text == "warning") return LogLevel::Warning;
    if (text == "error") return LogLevel::Error;
    if (text == "off") return LogLevel::Off;
    return std::nullopt;
}

void Log::Write(LogLevel level, std::string_view line) {
    // Indexed by the level's value, so the order must follow LogLevel.
    static constexpr const char* kNames[] = {"debug", "info", "warning", "error", "off"};
    if (lines_.size() == kKeptLines) lines_.pop_front();
    lines_.emplace_back(line);
    // Off is the highest level, so as print level it silences everything; a line written at Off
    // itself is kept but not printed.
    if (level >= printLevel_ && level != LogLevel::Off) {
        std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
}

bool Log::Contains(std::string_view text) const {
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace platform
