// Integers under string keys that survive restarts, kept in one human-readable text file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "log.h"

namespace platform {

// File format, version 1: a first comment line naming the format, then one "key = value" line per entry,
// sorted by key. Lines starting with '#' and blank lines are ignored when reading; CRLF line ends are
// accepted. Every write replaces the whole file atomically (temporary file, fsync, rename, fsync of the
// folder), so a crash or power cut leaves the old or the new file, never a mix.
class PersistentStore {
public:
    // The store's file name inside the data folder.
    static constexpr std::string_view kFileName = "store.txt";
    // Longest key the store accepts, in bytes.
    static constexpr std::size_t kMaxKeyLength = 200;

    // Loads `file` if it exists; unreadable lines are logged (one warning each) and dropped at the next
    // write.
    explicit PersistentStore(std::filesystem::path file, Log& log);

    // The stored value, or `defaultValue` if the key has none.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // True if the key has a value.
    bool HasKey(std::string_view key) const;
    // Stores the value and writes the file at once. False (with a log line) if the key cannot be stored, or
    // if the write failed: then the value is kept in memory and the old file stays as it was.
    bool SetInt(std::string_view key, int value);
    // Removes the key and writes the file at once. False if the key had no value or the write failed.
    bool DeleteKey(std::string_view key);
    // The file the store reads and writes.
    const std::filesystem::path& File() const { return file_; }
    // Every entry in memory, sorted by key (for dumps).
    const std::map<std::string, int, std::less<>>& Entries() const { return values_; }

    // True if `key` can be stored: 1 to kMaxKeyLength bytes, no whitespace, control characters or '=',
    // not starting with '#'. Keys are stored exactly as given.
    static bool IsStorableKey(std::string_view key);

private:
    void Load();
    // Replaces the file with the values in memory; false (logged) if that failed.
    bool Write();

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, int, std::less<>> values_;
    bool fileBehind_ = false;  // the file lacks changes made in memory, or holds lines to drop
};

}  // namespace platform
