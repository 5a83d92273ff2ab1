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
// folder), so a crash or power cut leaves the old or the new file, never a mix; every write has a temporary
// file of its own.
//
// One copy of the game writes a data folder at a time: the store holds a lock on it (store.lock, released
// when the process ends, however it ends). A second copy on the same folder, and a copy whose file exists
// but cannot be read, play on with their progress in memory for the session and leave the file as it is;
// each says so once in the log.
class PersistentStore {
public:
    // The store's file name inside the data folder.
    static constexpr std::string_view kFileName = "store.txt";
    // The lock file beside it.
    static constexpr std::string_view kLockFileName = "store.lock";
    // Longest key the store accepts, in bytes.
    static constexpr std::size_t kMaxKeyLength = 200;

    // Loads `file` if it exists; unreadable lines are logged (one warning each) and dropped at the next
    // write.
    explicit PersistentStore(std::filesystem::path file, Log& log);
    ~PersistentStore();
    PersistentStore(const PersistentStore&) = delete;
    PersistentStore& operator=(const PersistentStore&) = delete;

    // The stored value, or `defaultValue` if the key has none.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // True if the key has a value.
    bool HasKey(std::string_view key) const;
    // Stores the value and writes the file at once (in memory only, if the session keeps its progress in
    // memory). False (with a log line) if the key cannot be stored, or if the write failed: then the value
    // is kept in memory and the old file stays as it was.
    bool SetInt(std::string_view key, int value);
    // Removes the key and writes the file at once. False if the key had no value or the write failed.
    bool DeleteKey(std::string_view key);
    // True if this session never writes the file (another copy holds the folder, or the file was unreadable).
    bool InMemoryOnly() const { return inMemoryOnly_; }
    // The file the store reads and writes.
    const std::filesystem::path& File() const { return file_; }
    // Every entry in memory, sorted by key (for dumps).
    const std::map<std::string, int, std::less<>>& Entries() const { return values_; }

    // True if `key` can be stored: 1 to kMaxKeyLength bytes, no whitespace, control characters or '=',
    // not starting with '#'. Keys are stored exactly as given.
    static bool IsStorableKey(std::string_view key);

private:
    // Takes the folder's lock; without it the session keeps its progress in memory.
    void LockFolder();
    void Load();
    // Keeps progress in memory for the rest of the session, saying why once.
    void KeepInMemory(const std::string& why);
    // Replaces the file with the values in memory; false (logged) if that failed.
    bool Write();

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, int, std::less<>> values_;
    bool fileBehind_ = false;  // the file lacks changes made in memory, or holds lines to drop
    bool inMemoryOnly_ = false;
    int lockFd_ = -1;  // the open lock file while this store holds the folder
};

}  // namespace platform
