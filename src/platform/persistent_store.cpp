// The store's file: tolerant reading line by line, and atomic replacement on every write (POSIX calls, since
// the standard library cannot fsync).
#include "persistent_store.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kHeader = "# playroom store, version 1: one \"key = value\" line per entry\n";
// The game keeps a handful of keys; anything bigger is not our file, and is read no further than this.
constexpr std::size_t kMaxFileBytes = 1 << 20;
// Damaged lines named one by one in the log; the rest are counted in one line.
constexpr int kMaxLineWarnings = 10;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One "key = value" line; false if it is anything else.
bool ParseEntry(std::string_view line, std::string_view& key, int& value) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    key = Trim(line.substr(0, equals));
    const std::string_view number = Trim(line.substr(equals + 1));
    if (!PersistentStore::IsStorableKey(key) || number.empty()) return false;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size();
}

// The key as a log can show it: control bytes become '?', and it is cut to the longest storable length.
std::string Printable(std::string_view key) {
    std::string text(key.substr(0, PersistentStore::kMaxKeyLength));
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
    }
    return text;
}

std::string ErrnoText(std::string_view step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Writes all of `text` to `fd`, retrying short and interrupted writes; false with errno set on failure.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The name every write's own temporary file starts with (mkstemp adds six characters).
std::filesystem::path TemporaryPrefix(const std::filesystem::path& file) {
    std::filesystem::path prefix = file;
    prefix += ".tmp-";
    return prefix;
}

// Replaces `file` by `text` so that every reader, even after a crash, sees the old or the new file whole.
// Each write has its own temporary file, so writes never meet halfway; one killed halfway leaves a stray
// file, removed by the next session that holds the folder. Returns an empty string on success, otherwise
// what failed.
std::string ReplaceFileAtomically(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create folder " + folder.string() + ": " + error.message();

    std::string temporary = TemporaryPrefix(file).string() + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return ErrnoText("create a temporary file beside " + file.string());
    std::string failure;
    if (::fchmod(fd, 0644) != 0) {
        failure = ErrnoText("chmod");
    } else if (!WriteAll(fd, text)) {
        failure = ErrnoText("write");
    } else if (::fsync(fd) != 0) {
        failure = ErrnoText("fsync");
    }
    if (::close(fd) != 0 && failure.empty()) failure = ErrnoText("close");
    if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) failure = ErrnoText("rename");
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // Makes the rename itself durable. Some filesystems refuse fsync on a folder; the new file is in place
    // either way, so that does not count as a failed write.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

}  // namespace

PersistentStore::PersistentStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    LockFolder();
    Load();
}

PersistentStore::~PersistentStore() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

void PersistentStore::LockFolder() {
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    lockFd_ = ::open((folder / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that takes no lock file takes no store file either; the first write says so.
    if (lockFd_ < 0) return;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(std::exchange(lockFd_, -1));
        KeepInMemory("store: " + folder.string() + " is in use by another copy of the game");
        return;
    }
    // Holding the folder, every temporary file left there is a stray of a write that was killed.
    const std::string prefix = TemporaryPrefix(file_).filename().string();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix))
            std::filesystem::remove(entry.path(), error);
    }
}

void PersistentStore::KeepInMemory(const std::string& why) {
    if (!inMemoryOnly_) {
        log_.Error(why + "; progress is kept in memory for this session and " + file_.string() +
                   " is left as it is");
    }
    inMemoryOnly_ = true;
}

int PersistentStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

bool PersistentStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool PersistentStore::SetInt(std::string_view key, int value) {
    if (!IsStorableKey(key)) {
        log_.Error(
            "store: refused key \"" + Printable(key) +
            "\" (empty, too long, or holding whitespace, control characters or '=', or starting with '#')");
        return false;
    }
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    if (!added && entry->second == value && !fileBehind_) return true;
    entry->second = value;
    return Write();
}

bool PersistentStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return false;
    values_.erase(found);
    return Write();
}

bool PersistentStore::IsStorableKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength || key.front() == '#') return false;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f || c == '=') return false;
    }
    return true;
}

void PersistentStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    if (std::filesystem::is_directory(file_, error)) {
        KeepInMemory("store: cannot read " + file_.string() + " (it is a folder, not a file)");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::string text(kMaxFileBytes + 1, '\0');
    if (!in) {
        KeepInMemory("store: cannot read " + file_.string() + " (" + std::strerror(errno) + ")");
        return;
    }
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        KeepInMemory("store: cannot read " + file_.string() + " (" + std::strerror(errno) + ")");
        return;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        log_.Warning("store: " + file_.string() + " is larger than any store; only its start is read");
        // Up to the last whole line: a cut value would read as another number.
        text.resize(text.rfind('\n', kMaxFileBytes - 1) + 1);
        fileBehind_ = true;
    }

    int lineNumber = 0, damagedLines = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        std::string_view key;
        int value = 0;
        if (ParseEntry(line, key, value)) {
            values_.insert_or_assign(std::string(key), value);
            continue;
        }
        if (++damagedLines <= kMaxLineWarnings) {
            log_.Warning("store: " + file_.string() + " line " + std::to_string(lineNumber) +
                         " is not a \"key = value\" entry; it is dropped at the next write");
        }
    }
    if (damagedLines > kMaxLineWarnings) {
        log_.Warning("store: " + file_.string() + " has " + std::to_string(damagedLines - kMaxLineWarnings) +
                     " more damaged lines");
    }
    if (damagedLines > 0) fileBehind_ = true;
}

bool PersistentStore::Write() {
    if (inMemoryOnly_) return true;
    std::string text(kHeader);
    for (const auto& [key, value] : values_) text += key + " = " + std::to_string(value) + "\n";
    const std::string failure = ReplaceFileAtomically(file_, text);
    fileBehind_ = !failure.empty();
    if (fileBehind_) {
        log_.Error("store: cannot write " + file_.string() + " (" + failure +
                   "); values are kept in memory until a write succeeds");
    }
    return !fileBehind_;
}

}  // namespace platform
