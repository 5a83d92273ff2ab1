// The debug log: leveled lines to stderr (quiet by default) and a bounded memory of recent lines for tests.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error, Off };

// Parses "debug", "info", "warning", "error" or "off"; nullopt for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view text);

class Log {
public:
    // Lines at or above this level are printed to stderr; warnings and errors by default.
    void SetPrintLevel(LogLevel level) { printLevel_ = level; }
    LogLevel PrintLevel() const { return printLevel_; }

    // Records the line (whatever the print level) and prints it if its level is high enough.
    void Write(LogLevel level, std::string_view line);
    void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    void Info(std::string_view line) { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // The most recent lines of every level, oldest first (at most kKeptLines).
    const std::deque<std::string>& Lines() const { return lines_; }
    // True if any kept line contains `text`.
    bool Contains(std::string_view text) const;
    // Forgets the kept lines.
    void Clear() { lines_.clear(); }

    static constexpr std::size_t kKeptLines = 4096;

private:
    LogLevel printLevel_ = LogLevel::Warning;
    std::deque<std::string> lines_;
};

}  // namespace platform
