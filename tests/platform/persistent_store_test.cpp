/*
 * Drives a store of integer values, kept as sorted text lines in a file, against real files in
 * temporary folders. A typical test writes through one store, then checks the file's bytes or what
 * a newly opened store reads from them. An open store holds its folder, and a second one opened
 * meanwhile reads the file but keeps its own writes in memory, so tests that write again later
 * close the first store beforehand. The process tests fork children that report through exit codes
 * and pipes, because gtest results recorded in a child would not reach the parent.
 */
#include "platform/persistent_store.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/data_dir.h"
#include "platform/random.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A fresh folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "playroom-store-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X's in place, so it needs
        // a string it may change.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code error;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void WriteFile(const fs::path& file, std::string_view bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller goes on.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // A missing or unreadable file gives an empty string, not an error.
    bytes << in.rdbuf();
    return bytes.str();
}

constexpr std::string_view kHeader = "# playroom store, version 1: one \"key = value\" line per entry\n";

TEST(PersistentStore, KeepsValuesAcrossInstancesInASortedTextFile) {
    TempDir dir;
    // Neither folder exists yet, so the first write has to create both.
    const fs::path file = dir.Path() / "nested" / "data" / PersistentStore::kFileName;
    Log log;
    {
        // Lives in its own block: it must be closed before the second store opens, so that the
        // values can come only from the file.
        PersistentStore store(file, log);
        EXPECT_EQ(store.GetInt("letter.1.progress"), 0);
        EXPECT_EQ(store.GetInt("letter.1.progress", 7), 7);
        // Asking for a key with a fallback does not create it.
        EXPECT_FALSE(store.HasKey("letter.1.progress"));
        EXPECT_TRUE(store.SetInt("letter.1.progress", 3));
        EXPECT_TRUE(store.SetInt("dhape.1.guide.shown", 1));
        // The two ends of the int range; the lowest must survive the trip through text, minus sign
        // included.
        EXPECT_TRUE(store.SetInt("puzzle.1.progress", INT_MIN));
        EXPECT_TRUE(store.SetInt("number.1.progress", INT_MAX));
        EXPECT_TRUE(store.SetInt("shape.1.progress", 0));
        EXPECT_TRUE(store.SetInt("letter.1.progress", 4));
        EXPECT_TRUE(store.DeleteKey("number.1.progress"));
        EXPECT_FALSE(store.DeleteKey("number.1.progress"));
        EXPECT_EQ(store.File(), file);
    }
    // Ordered by key, not by time of writing. The overwritten key has one line with its last
    // value, and the deleted key has none.
    EXPECT_EQ(ReadFile(file), std::string(kHeader) +
                                  "dhape.1.guide.shown = 1\n"
                                  "letter.1.progress = 4\n"
                                  "puzzle.1.progress = -2147483648\n"
                                  "shape.1.progress = 0\n");
    PersistentStore reopened(file, log);
    EXPECT_EQ(reopened.GetInt("letter.1.progress"), 4);
    EXPECT_EQ(reopened.GetInt("dhape.1.guide.shown"), 1);
    EXPECT_EQ(reopened.GetInt("puzzle.1.progress"), INT_MIN);
    EXPECT_TRUE(reopened.HasKey("shape.1.progress"));
    // A stored 0 is a value: the fallback of 9 applies only to a key that is absent.
    EXPECT_EQ(reopened.GetInt("shape.1.progress", 9), 0);
    EXPECT_FALSE(reopened.HasKey("number.1.progress"));
    EXPECT_FALSE(reopened.HasKey("shape.1.guide.shown"));  // the typo key is its own key
    EXPECT_TRUE(log.Lines().empty());
}

struct DamagedCase {
    const char* what;
    std::string contents;
    std::string survivors;  // the entries the next write keeps, as the file then lists them
    int firstBadLine;       // 0: nothing to warn about
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, KeepsReadableEntriesAndDropsTheRestAtTheNextWrite) {
    const DamagedCase& c = GetParam();
    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    WriteFile(file, c.contents);
    Log log;
    PersistentStore store(file, log);
    if (c.firstBadLine == 0) {
        // The streamed text is evaluated only when the check fails, and then the log has a first
        // line, so front() never meets an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    } else {
        // Lines are counted from 1. Only the first bad one is looked for, though a case may hold
        // several.
        EXPECT_TRUE(log.Contains(file.string() + " line " + std::to_string(c.firstBadLine)));
    }
    // Forces a rewrite, which shows what was kept. The marker sorts after the keys used in the
    // table, so its line comes last.
    ASSERT_TRUE(store.SetInt("zz.marker", 1));
    EXPECT_EQ(ReadFile(file), std::string(kHeader) + c.survivors + "zz.marker = 1\n");
}

// Damage costs only the line it is on. A number out of range is dropped, not clamped: 2147483648
// is one above the largest int and vanishes, while 2147483647 stays. The binary case needs its s
// suffix, because a plain literal would end at the leading zero byte and test an empty file.
const DamagedCase kDamagedCases[] = {
    {"empty", "", "", 0},
    {"no final newline", "b = 2\na = 1", "a = 1\nb = 2\n", 0},
    {"crlf line ends", "# header\r\na = 1\r\nb = -2\r\n", "a = 1\nb = -2\n", 0},
    {"loose spacing", "\ta\t=\t7 \n\n  b=8\n", "a = 7\nb = 8\n", 0},
    {"repeated key, last wins", "a = 1\na = 2\n", "a = 2\n", 0},
    {"out of int range", "a = 2147483648\nb = -2147483649\nc = 2147483647\nd = 99999999999999999999\n",
     "c = 2147483647\n", 1},
    {"garbage lines", "a = 1\nthis is no entry\nb = x\n = 5\nc = 3\nd = 12abc\ne =\nf = +4\n",
     "a = 1\nc = 3\n", 2},
    {"keys that cannot be stored", "a b = 1\n#c = 2\nd\x01 = 3\ne = 4\n", "e = 4\n", 1},
    {"binary junk", "\x00\xff\x01junk\n a = 4 \n\x7f = 1\n\xde\xad"s, "a = 4\n", 1},
    {"foreign json", "{\n  \"a\": 1\n}\n", "", 1},
};

INSTANTIATE_TEST_SUITE_P(PersistentStore, DamagedFile, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& testCase) {
                             // gtest accepts only letters, digits and underscores here, so "no
                             // final newline" becomes no_final_newline. Names must also be unique,
                             // so two labels must not differ in punctuation alone.
                             std::string name = testCase.param.what;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(PersistentStore, BoundsTheWarningsForAFileOfJunk) {
    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    std::string junk;
    for (int i = 0; i < 1000; ++i) junk += "junk line\n";
    // The good entry comes last, so reading must go on to the end even after the warnings have
    // stopped.
    WriteFile(file, junk + "a = 1\n");
    Log log;
    PersistentStore store(file, log);
    EXPECT_EQ(store.GetInt("a"), 1);
    // Ten lines are named one by one and a last one sums up the other 1000 - 10 = 990.
    EXPECT_LE(log.Lines().size(), 11u);
    EXPECT_TRUE(log.Contains("990 more damaged lines"));
}

TEST(PersistentStore, RefusesKeysItCannotStoreAndWritesNothing) {
    // Keys that would not come back from a "key = value" line: blanks, control characters, an
    // equals sign, or a leading # that would turn the entry into a comment. The last is one
    // character over the limit.
    const std::vector<std::string> refused = {"",
                                              " lead",
                                              "trail ",
                                              "a b",
                                              "tab\tkey",
                                              "new\nline",
                                              "nul\0key"s,
                                              "eq=key",
                                              "#hash",
                                              "del\x7f",
                                              std::string(PersistentStore::kMaxKeyLength + 1, 'k')};
    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    Log log;
    PersistentStore store(file, log);
    for (const std::string& key : refused) {
        // Prints control characters in escaped form, so a failure shows which key it was.
        SCOPED_TRACE(::testing::PrintToString(key));
        // Otherwise the message about an earlier key would satisfy the check for this one.
        log.Clear();
        EXPECT_FALSE(PersistentStore::IsStorableKey(key));
        EXPECT_FALSE(store.SetInt(key, 1));
        EXPECT_FALSE(store.HasKey(key));
        EXPECT_TRUE(log.Contains("refused key"));
    }
    // A refused key must not even cause the file to be created.
    EXPECT_FALSE(fs::exists(file));

    // The near misses of the refused ones: a # inside the key, bytes above 0x7f, and a length
    // exactly at the limit.
    const std::vector<std::string> accepted = {"letter.1.guide.shown", "a#b", "x",
                                               "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
                                               std::string(PersistentStore::kMaxKeyLength, 'k')};
    for (const std::string& key : accepted) EXPECT_TRUE(store.SetInt(key, 5)) << key;
    // The first store is still open, so this one cannot write, but reading the file is all that is
    // asked of it.
    PersistentStore reopened(file, log);
    for (const std::string& key : accepted) EXPECT_EQ(reopened.GetInt(key), 5) << key;
}

TEST(PersistentStore, FailedWriteKeepsTheValueInMemoryAndTheOldFileWhole) {
    TempDir dir;
    const fs::path folder = dir.Path() / "data", file = folder / PersistentStore::kFileName;
    Log log;
    // Held by pointer so that the test can close it and open the same file again.
    auto store = std::make_unique<PersistentStore>(file, log);
    ASSERT_TRUE(store->SetInt("a", 1));
    const std::string before = ReadFile(file);

    // Swapping the folder for a plain file makes writing fail for root too, which taking away
    // permissions would not.
    fs::rename(folder, dir.Path() / "aside");
    WriteFile(folder, "a file where the folder was");  // nothing can be written there
    // False means that the file was not written; the new value still counts for this session, as
    // the reads below show.
    EXPECT_FALSE(store->SetInt("a", 2));
    EXPECT_FALSE(store->SetInt("b", 3));
    EXPECT_TRUE(log.Contains("cannot write " + file.string()));
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->GetInt("b"), 3);
    // Puts the original folder back, with the old file in it, to show that the failed writes left
    // it alone.
    fs::remove(folder);
    fs::rename(dir.Path() / "aside", folder);
    EXPECT_EQ(ReadFile(file), before);

    // The same value again must still reach the file once writing works.
    EXPECT_TRUE(store->SetInt("b", 3));
    // Closes the store first, so the next one has to get its values from the file.
    store.reset();
    store = std::make_unique<PersistentStore>(file, log);
    // Only b was set again, yet a arrives too: a write saves all the values in memory, including
    // those an earlier failed write left behind.
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->GetInt("b"), 3);
}

TEST(PersistentStore, FailsCleanlyWhereNothingCanBeWritten) {
    TempDir dir;
    WriteFile(dir.Path() / "plain-file", "not a folder");
    // The path runs through a plain file, so its folders can never be created.
    const fs::path file = dir.Path() / "plain-file" / "data" / PersistentStore::kFileName;
    Log log;
    PersistentStore store(file, log);
    EXPECT_FALSE(store.SetInt("a", 1));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_EQ(ReadFile(dir.Path() / "plain-file"), "not a folder");
}

// The names in `folder`, sorted.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so callers could not compare the list without
    // sorting.
    std::sort(names.begin(), names.end());
    return names;
}

// A store file that exists but cannot be read is never replaced: the session keeps its progress in
// memory, says so once, and the file stays byte for byte. Run in a child that gives up root, since root
// reads a file of mode 000 all the same.
TEST(PersistentStore, NeverReplacesAFileItCouldNotRead) {
    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    const std::string saved = std::string(kHeader) + "game.1.progress = 7\n";
    WriteFile(file, saved);
    // Takes away every permission, which stops even the file's owner from opening it.
    fs::permissions(file, fs::perms::none);
    // The folder is opened to everyone because the child may become another user. It could then
    // replace the file, so the file's survival is the store's doing and not that of the folder's
    // permissions.
    fs::permissions(dir.Path(), fs::perms::all);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Changes user only when running as root; for others the file mode is enough.
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(10);
        Log log;
        // Silences printing only: the lines are still recorded, and they are counted below.
        log.SetPrintLevel(LogLevel::Off);
        PersistentStore store(file, log);
        // Both writes must report success although they go to memory alone.
        const bool wrote = store.SetInt("game.2.progress", 3) && store.SetInt("game.3.progress", 1);
        // One line covers the opening and both writes, so the warning is not repeated for each
        // value.
        const bool toldOnce = log.Lines().size() == 1 &&
                              log.Contains("cannot read " + file.string() + " (") &&
                              log.Contains("kept in memory for this session");
        ::_exit(!wrote ? 11 : store.GetInt("game.2.progress") != 3 ? 12 : !toldOnce ? 13 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The parent needs reading rights again to compare the contents.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // The exit code has a meaning only if the child ended by itself and not through a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no other user; 11: a write failed; 12: value lost; 13: log";
    EXPECT_EQ(ReadFile(file), saved);
    // The lock file stays behind after use; a temporary file would show up here as a third name.
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"store.lock", "store.txt"}));
}

TEST(PersistentStore, NamesAFolderInPlaceOfItsFileAndLeavesIt) {
    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    // A folder under the file's name cannot be opened as a file, and this holds for root as well.
    fs::create_directory(file);
    Log log;
    PersistentStore store(file, log);
    EXPECT_TRUE(store.InMemoryOnly());
    EXPECT_TRUE(log.Contains("store: cannot read " + file.string() + " (it is a folder, not a file)"))
        << log.Lines().front();
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(store.GetInt("a"), 1);
    // Still the one line from opening: the later SetInt adds no second warning.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(fs::is_directory(file));
}

// A second copy of the game on the same data folder plays on in memory; the first keeps the file.
TEST(PersistentStore, ASecondCopyOnTheFolderKeepsItsProgressInMemory) {
    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    // A log for each copy, to show that only the second one is told about the clash.
    Log firstLog, secondLog;
    auto first = std::make_unique<PersistentStore>(file, firstLog);
    ASSERT_TRUE(first->SetInt("a", 1));
    {
        PersistentStore second(file, secondLog);
        EXPECT_TRUE(second.InMemoryOnly());
        EXPECT_TRUE(secondLog.Contains("is in use by another copy of the game")) << secondLog.Lines().front();
        EXPECT_EQ(second.GetInt("a"), 1);  // it reads what was saved
        EXPECT_TRUE(second.SetInt("a", 5));
        // Made while the second copy holds a different value for a; the first must go on writing
        // as if it were alone.
        EXPECT_TRUE(first->SetInt("b", 2));
    }
    EXPECT_FALSE(first->InMemoryOnly());
    EXPECT_TRUE(firstLog.Lines().empty());
    // Closing the first store frees the folder, without which the next one would be in memory
    // only.
    first.reset();
    Log log;
    PersistentStore later(file, log);  // the folder is free again
    EXPECT_FALSE(later.InMemoryOnly());
    // 1 and not 5: the second copy's change ended with it.
    EXPECT_EQ(later.GetInt("a"), 1);
    EXPECT_EQ(later.GetInt("b"), 2);
}

// Two processes writing the same folder in a loop while a third reads it: every write that is made
// succeeds, every read sees a whole file, and no temporary file is left behind.
TEST(PersistentStore, TwoProcessesWritingInALoopNeverClobberTheFile) {
    constexpr int kWrites = 300;
    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    {
        Log log;
        // Gives the reader a whole file from its first look. The temporary store closes at the end
        // of the statement, leaving the folder free for the writers.
        ASSERT_TRUE(PersistentStore(file, log).SetInt("start", 1));
    }
    // A starting gate: each child waits in read until the parent puts bytes into the pipe.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            char start = 0;
            if (::read(go[0], &start, 1) != 1) ::_exit(10);
            Log log;
            log.SetPrintLevel(LogLevel::Off);
            PersistentStore store(file, log);
            for (int i = 0; i < kWrites; ++i) {
                // Whichever writer finds the folder taken keeps its values in memory, and its
                // writes still have to return true.
                if (!store.SetInt("writer." + std::to_string(w), i)) ::_exit(11);
            }
            ::_exit(log.Contains("cannot") ? 12 : 0);
        }
        writers.push_back(child);
    }
    ::close(go[0]);
    // Two bytes, one for each child, because a byte read by one is gone for the other.
    ASSERT_EQ(::write(go[1], "gg", 2), 2);  // both start together
    ::close(go[1]);
    int torn = 0, reads = 0;
    // -1 marks a writer that has not been collected yet, so none is waited for twice.
    std::vector<int> statuses(writers.size(), -1);
    // Reading goes on until both writers have ended; reads goes up once per round and is only used
    // in the failure message.
    for (std::size_t finished = 0; finished < writers.size(); ++reads) {
        // A missing, empty or half-written header counts as torn, as a reader might see if the
        // file were rewritten in place.
        if (!ReadFile(file).starts_with(kHeader)) ++torn;
        for (std::size_t w = 0; w < writers.size(); ++w) {
            // WNOHANG returns at once while the child is still running, so the waiting never holds
            // up the reading.
            if (statuses[w] == -1 && ::waitpid(writers[w], &statuses[w], WNOHANG) > 0) ++finished;
        }
    }
    for (const int status : statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "10: no start; 11: a write failed; 12: log";
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"store.lock", "store.txt"}));
}

// A writer killed at a random moment leaves the file as it was before its last write or after it.
// The child reports the number of each write before making it; write n sets key n % kKeys to the other set.
TEST(PersistentStore, KilledWriterNeverLeavesATornFile) {
    constexpr int kKeys = 8, kRounds = 30;
    const auto key = [](int k) { return "game." + std::to_string(k) + ".progress"; };
    const auto setA = [](int k) { return k + 1; };
    const auto setB = [](int k) { return -1000000 * (k + 1); };  // other lengths, so a cut line cannot pass
    // The value of key k once `writes` writes are done, starting from set A.
    const auto stateAfter = [&](int writes, int k) {
        // Writes go round the keys in turn, so each full round flips every key once and the
        // started round flips the first few again. After 11 writes, key 2 has 1 + 1 = 2 flips and
        // is back at 3 from set A, while key 3 has 1 and holds -4000000 from set B.
        const int flips = writes / kKeys + (k < writes % kKeys ? 1 : 0);
        return flips % 2 == 0 ? setA(k) : setB(k);
    };

    TempDir dir;
    const fs::path file = dir.Path() / PersistentStore::kFileName;
    // A fixed seed gives the same delays in every run, though where the kill lands still depends
    // on the machine.
    Random delays(2024);
    for (int round = 0; round < kRounds; ++round) {
        {
            Log log;
            // Brings every key back to set A, from which stateAfter counts, and closes before the
            // fork so that the child can take the folder.
            PersistentStore reset(file, log);
            for (int k = 0; k < kKeys; ++k) ASSERT_TRUE(reset.SetInt(key(k), setA(k)));
        }
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            Log log;
            log.SetPrintLevel(LogLevel::Off);
            PersistentStore store(file, log);
            // Has no end of its own; the child writes until it is killed.
            for (int write = 1;; ++write) {
                // Reported before the write, so a last report of n means that n - 1 writes are
                // done and write n is either made or not. A pipe passes so few bytes as one piece,
                // so no number arrives in halves.
                if (::write(reports[1], &write, sizeof write) != sizeof write) ::_exit(1);
                const int k = (write - 1) % kKeys;
                // Write 1 sets key 0 to its value from set B, and write 9 comes round to key 0 and
                // sets it back to set A.
                store.SetInt(key(k), stateAfter(write, k));
            }
        }
        ::close(reports[1]);
        int lastWrite = 0;
        // Blocks until the first report, so the kill cannot come before the child has begun its
        // work.
        ASSERT_EQ(::read(reports[0], &lastWrite, sizeof lastWrite), static_cast<ssize_t>(sizeof lastWrite));
        // Up to 6 ms, to spread the kills over different moments of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(delays.Range(0, 6000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Makes sure that the kill ended the child, not its own exit after a failed report.
        ASSERT_TRUE(WIFSIGNALED(status));
        // Reports stay in the pipe after their writer is dead. This reads them to the end and
        // keeps the last; the end is seen only because the parent has closed its own writing side.
        for (int report = 0; ::read(reports[0], &report, sizeof report) == sizeof report;) lastWrite = report;
        ::close(reports[0]);

        SCOPED_TRACE("round " + std::to_string(round) + ", killed during or after write " +
                     std::to_string(lastWrite));
        Log log;
        PersistentStore after(file, log);
        // No warning means no damaged line, and also that a killed store does not keep the folder
        // taken.
        EXPECT_TRUE(log.Lines().empty());
        // All keys must fit the same moment, so a mixture of the two states fails both. With a
        // last report of 3, keys 0 and 1 hold set B before it, and keys 0, 1 and 2 after it.
        bool asBefore = true, asAfter = true;
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_TRUE(after.HasKey(key(k)));
            asBefore = asBefore && after.GetInt(key(k)) == stateAfter(lastWrite - 1, k);
            asAfter = asAfter && after.GetInt(key(k)) == stateAfter(lastWrite, k);
        }
        EXPECT_TRUE(asBefore || asAfter) << ReadFile(file);
    }
}

TEST(DefaultDataDir, HonoursXdgDataHome) {
    TempDir dir;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied at once, as changing the environment may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    const fs::path folder = DefaultDataDir();
    // A variable that was not set must be removed again, since set but empty is a different state
    // for the tests that follow.
    if (previous != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(folder, dir.Path() / "playroom");
    // The call itself has to create the folder, as the temporary one starts empty.
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace platform
