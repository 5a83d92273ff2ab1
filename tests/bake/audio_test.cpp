// Baked sound clips: file format, soft-edged effects, seamless music loops and narration placed inside
// the segments of the vocabulary's timing tables, the same rows the game plays. Reads the baked assets
// folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>
#include <vorbis/vorbisfile.h>

#include "../../tools/bake/audio/narration_script.h"
#include "vocabulary/spoken_lines.h"

namespace {

namespace fs = std::filesystem;
using bake::audio::NarrationRow;
using bake::audio::NarrationScript;

// The index and the clips it names both live here, so an entry's file name is relative to this
// folder.
const fs::path kAudioDir = fs::path(PLAYROOM_TEST_ASSETS_DIR) / "audio";
// Windows and seconds are worked out from this constant, not from a clip's own sampleRate, so the
// measurements below hold only for clips at this rate. The format test checks that for the clips
// it covers.
constexpr int kRate = 48000;
// Row i of a script belongs to entry i of the "segments" array of its clip in index.json; the
// narration tests rely on that shared order.
const std::vector<NarrationScript> kNarrationScripts = bake::audio::NarrationScripts();

// --- Reading the baked files ---------------------------------------------------------------------------

// A decoded clip: a PCM wave, or an Ogg Vorbis stream (formatTag kVorbis, bitsPerSample 0).
constexpr int kVorbis = -1;

// Both readers fill this one shape, so the measuring code need not know which format a clip came
// from.
struct Wav {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;  // interleaved, ±1

    // A frame is one sample for each channel: 96000 samples in 2 channels are 48000 frames. Zero
    // channels gives 0 instead of a division by zero.
    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // There is no bounds check, so callers keep frame below Frames() and channel below channels.
    // In a stereo clip, frame 3 of channel 1 is samples[7].
    float At(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
};

// Reads a little-endian number by starting at its highest byte and shifting down to the lowest: 80
// BB 00 00 gives 0xBB80, which is 48000. The caller makes sure the bytes exist, and size is at
// most 4, the width of the result.
std::uint32_t ReadLe(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Reads a RIFF WAVE file chunk by chunk; nullopt if it is missing or not a well-formed 16-bit PCM wave.
std::optional<Wav> ReadWav(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // The file was opened at its end, so the position is its size. It must go back to 0 before the
    // read.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The length test comes first because the other conditions read the first 12 bytes. The RIFF
    // size leaves out its own 8-byte header, so a file of 1044 bytes must state 1036; a cut-off
    // file or one with extra bytes at the end is refused.
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE" ||
        ReadLe(bytes, 4, 4) + 8 != bytes.size()) {
        return std::nullopt;
    }
    Wav wav;
    bool haveData = false;
    // Each chunk is a 4-byte id, a 4-byte size and then its body. Chunks with other ids are
    // stepped over, and fewer than 8 bytes left cannot hold a header, so the walk ends.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = ReadLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file has left would send the reads below past
        // the buffer.
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            wav.formatTag = static_cast<int>(ReadLe(bytes, body, 2));
            wav.channels = static_cast<int>(ReadLe(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(ReadLe(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(ReadLe(bytes, body + 14, 2));
        } else if (id == "data") {
            // bitsPerSample is still 0 until a "fmt " chunk has been read, so this also refuses a
            // file whose data comes before its format.
            if (wav.bitsPerSample != 16) return std::nullopt;
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                // The cast to 16 bits restores the sign: bytes 00 80 make 0x8000, which becomes
                // -32768 and then -1.0. The highest value, 32767, ends just below 1.
                const auto pcm =
                    static_cast<std::int16_t>(bytes[body + 2 * i] | (bytes[body + 2 * i + 1] << 8));
                wav.samples[i] = static_cast<float>(pcm) / 32768.0f;
            }
            haveData = true;
        }
        // RIFF pads a chunk of odd size with one byte that its size does not count: a body of 5
        // bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    // An empty data chunk still counts as data and gives a clip of no frames; the tests check the
    // frame count themselves.
    if (!haveData) return std::nullopt;
    return wav;
}

// Decodes an Ogg Vorbis file; nullopt if it is missing or not a well-formed Vorbis stream.
std::optional<Wav> ReadOgg(const fs::path& path) {
    OggVorbis_File file;
    // Once this succeeds, the struct holds the open file and the decoder's memory, so every path
    // after it has to reach ov_clear.
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    Wav wav;
    wav.formatTag = kVorbis;
    wav.channels = ov_info(&file, -1)->channels;
    wav.sampleRate = static_cast<int>(ov_info(&file, -1)->rate);
    bool damaged = false;
    for (int section = 0;;) {
        float** planes = nullptr;
        // Returns the frames decoded per channel, often fewer than the 4096 asked for; 0 is the
        // end and a negative number an error. The planes belong to the decoder and hold one
        // channel each, so they are copied out, interleaved, before the next call.
        const long frames = ov_read_float(&file, &planes, 4096, &section);
        if (frames <= 0) {
            // An error in mid-stream fails the whole clip, so a partly decoded one is never
            // measured as if it were complete.
            damaged = frames < 0;
            break;
        }
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < wav.channels; ++c) wav.samples.push_back(planes[c][f]);
        }
    }
    ov_clear(&file);
    if (damaged) return std::nullopt;
    return wav;
}

// Parsing without exceptions turns a missing or broken file into a discarded value, which callers
// test with is_discarded() before they look anything up.
nlohmann::json ReadIndex() {
    std::ifstream file(kAudioDir / "index.json");
    return nlohmann::json::parse(file, nullptr, false);
}

// The result points into `index`, so the index must outlive it. If a name is listed twice, the
// first entry wins.
const nlohmann::json* FindClip(const nlohmann::json& index, const std::string& name) {
    if (!index.contains("clips")) return nullptr;
    for (const nlohmann::json& clip : index["clips"]) {
        if (clip.value("name", "") == name) return &clip;
    }
    return nullptr;
}

// The baked clip `name`, from the file its index entry names.
std::optional<Wav> ReadClip(const std::string& name) {
    const nlohmann::json index = ReadIndex();
    const nlohmann::json* entry = index.is_discarded() ? nullptr : FindClip(index, name);
    if (entry == nullptr) return std::nullopt;
    const fs::path file = kAudioDir / entry->value("file", "");
    // The extension picks the decoder, and anything but ".ogg" is read as a wave.
    return file.extension() == ".ogg" ? ReadOgg(file) : ReadWav(file);
}

// --- Measuring -----------------------------------------------------------------------------------------

constexpr double kWindowSeconds = 0.01;
// -50 dB is 10^-2.5, about 0.0032 of full scale.
const double kSpeechRms = std::pow(10.0, -50.0 / 20);  // a 10 ms window louder than this holds sound

// RMS of channel 0 over consecutive 10 ms windows.
std::vector<double> WindowRms(const Wav& wav) {
    // 0.01 s at 48000 Hz is 480 frames, so level w covers the time from w * 0.01 s. A last stretch
    // shorter than a window is dropped: 1000 frames give two levels.
    const auto window = static_cast<std::size_t>(kWindowSeconds * kRate);
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= wav.Frames(); start += window) {
        double sum = 0;
        for (std::size_t f = start; f < start + window; ++f) sum += wav.At(f, 0) * wav.At(f, 0);
        levels.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return levels;
}

// Takes in every channel; a clip without samples has a peak of 0.
float Peak(const Wav& wav) {
    float peak = 0;
    for (float s : wav.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// The comparisons are strict, so ranges that only touch do not overlap: 1 to 2 and 2 to 3 are
// apart.
bool Overlaps(double aStart, double aEnd, double bStart, double bEnd) {
    return aStart < bEnd && bStart < aEnd;
}

// These are index names without an extension; the format test expects ".wav" after them and ".ogg"
// after the music loops.
constexpr const char* kEffects[] = {"match", "wrong",  "entry", "pop",   "bubble_pop",
                                    "snap",  "reveal", "star",  "click", "level_complete"};
constexpr const char* kMusicLoops[] = {"music_menu", "music_level"};

// --- Format --------------------------------------------------------------------------------------------

// Short effects stay PCM (nothing to decode as a scene opens); the long music and narration are Vorbis.
TEST(BakedAudio, EffectsArePcm16MusicAndNarrationVorbisAllAt48kHzAndListedInTheIndex) {
    // Brings the three groups of clips into one list, so a single loop checks them against the
    // index and the decoded file.
    struct Expected {
        std::string name;
        int channels;
        bool compressed;
    };
    std::vector<Expected> clips;
    for (const char* name : kEffects) clips.push_back({name, 1, false});
    for (const char* name : kMusicLoops) clips.push_back({name, 2, true});
    for (const NarrationScript& script : kNarrationScripts)
        clips.push_back({std::string(script.clipName), 1, true});

    const nlohmann::json index = ReadIndex();
    ASSERT_FALSE(index.is_discarded()) << "index.json is missing or not JSON";
    for (const auto& [name, channels, compressed] : clips) {
        SCOPED_TRACE(name);
        const nlohmann::json* listed = FindClip(index, name);
        ASSERT_NE(listed, nullptr) << "not in index.json";
        EXPECT_EQ(listed->value("file", ""), name + (compressed ? ".ogg" : ".wav"));
        const std::optional<Wav> wav = ReadClip(name);
        ASSERT_TRUE(wav.has_value()) << "missing or malformed";
        // Tag 1 is integer PCM in a wave header. Vorbis has no fixed bit depth, so the next check
        // is for waves alone.
        EXPECT_EQ(wav->formatTag, compressed ? kVorbis : 1);
        if (!compressed) {
            EXPECT_EQ(wav->bitsPerSample, 16);
        }
        EXPECT_EQ(wav->sampleRate, kRate);
        EXPECT_EQ(wav->channels, channels);
        EXPECT_GT(wav->Frames(), 0u);
        const nlohmann::json* entry = FindClip(index, name);
        ASSERT_NE(entry, nullptr) << "not in index.json";
        EXPECT_EQ(entry->value("channels", 0), channels);
        // "samples" in the index counts frames, not interleaved values: ten seconds of stereo is
        // 480000, not 960000.
        EXPECT_EQ(entry->value("samples", std::size_t{0}), wav->Frames());
    }
}

// --- Effects -------------------------------------------------------------------------------------------

TEST(BakedEffects, PeakNearMinus3DbfsAndStartAndEndAtSilence) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const std::optional<Wav> wav = ReadClip(name);
        ASSERT_TRUE(wav.has_value());
        ASSERT_GT(wav->Frames(), 2u);
        // Full scale is 0 dB, so the bounds let the peak lie between about 0.50 and 0.89. A silent
        // effect gives minus infinity and fails the lower one.
        const double peakDb = 20 * std::log10(Peak(*wav));
        EXPECT_LT(peakDb, -1.0);
        EXPECT_GT(peakDb, -6.0);
        // A first or last sample away from zero is a sudden step, heard as a click. Effects are
        // mono, so these two samples are the first and last frames.
        EXPECT_LT(std::abs(wav->samples.front()), 0.001f);
        EXPECT_LT(std::abs(wav->samples.back()), 0.001f);
        EXPECT_LT(static_cast<double>(wav->Frames()) / kRate, 3.0) << "an effect stays short";
    }
}

// --- Music ---------------------------------------------------------------------------------------------

TEST(BakedMusic, LoopsRunOnFromTheirEndIntoTheirStartWithoutAClickOrAGap) {
    for (const char* name : kMusicLoops) {
        SCOPED_TRACE(name);
        const std::optional<Wav> wav = ReadClip(name);
        ASSERT_TRUE(wav.has_value());
        const std::size_t frames = wav->Frames();
        const double seconds = static_cast<double>(frames) / kRate;
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 40.0);
        // Decoded Vorbis values are not held within ±1, so the peak has to be checked for
        // clipping.
        EXPECT_LT(Peak(*wav), 1.0f);

        // 2 ms is 96 frames, the stretch on each side of the seam that shows how fast the music
        // normally moves there; the half second below is 24000 frames.
        const auto nearSeam = static_cast<std::size_t>(0.002 * kRate);
        const auto fade = static_cast<std::size_t>(0.5 * kRate);
        for (int channel = 0; channel < wav->channels; ++channel) {
            SCOPED_TRACE(channel);
            // The jump across the seam is no larger than the jumps between neighbours around it.
            const auto at = [&](std::size_t f) { return static_cast<double>(wav->At(f % frames, channel)); };
            // `at` wraps round, so the jump after the last frame leads back to frame 0. That is
            // the seam itself.
            const auto jumpAfter = [&](std::size_t f) { return std::abs(at(f + 1) - at(f)); };
            double neighbourJump = 0;
            for (std::size_t k = 0; k < nearSeam; ++k) {
                // Starting at frames - 2 keeps the seam out of its own yardstick: for k = 0 the
                // pairs are the first two frames and the last two.
                neighbourJump = std::max({neighbourJump, jumpAfter(k), jumpAfter(frames - 2 - k)});
            }
            const double seamJump = jumpAfter(frames - 1);
            // The small constant keeps a nearly silent seam from failing on tiny differences. With
            // a neighbour jump of 0.02, the seam may jump by up to 0.0301.
            EXPECT_LE(seamJump, 1.5 * neighbourJump + 1e-4);

            // Nor does the music thin out towards the seam, as a fade out and in would.
            double total = 0, head = 0, tail = 0;
            for (std::size_t f = 0; f < frames; ++f) total += at(f) * at(f);
            for (std::size_t f = 0; f < fade; ++f) {
                head += at(f) * at(f);
                tail += at(frames - 1 - f) * at(frames - 1 - f);
            }
            const double meanSquare = total / static_cast<double>(frames);
            // Each end must carry more than a tenth of the clip's average power, so it may be at
            // most 10 dB quieter than the whole.
            EXPECT_GT(head / static_cast<double>(fade), 0.1 * meanSquare);
            EXPECT_GT(tail / static_cast<double>(fade), 0.1 * meanSquare);
        }
    }
}

// --- Narration -----------------------------------------------------------------------------------------

struct NarrationUnderTest {
    Wav wav;
    std::vector<std::optional<std::pair<double, double>>> spans;  // from index.json, one per row
    std::vector<double> levels;                                   // WindowRms of the clip
};

// Gives nullopt if the clip cannot be read, is not in the index or has no "segments". The spans
// are copied out, as the index they come from ends with this call.
std::optional<NarrationUnderTest> LoadNarration(const NarrationScript& script) {
    std::optional<Wav> wav = ReadClip(std::string(script.clipName));
    const nlohmann::json index = ReadIndex();
    const nlohmann::json* entry =
        index.is_discarded() ? nullptr : FindClip(index, std::string(script.clipName));
    if (!wav || entry == nullptr || !entry->contains("segments")) return std::nullopt;
    NarrationUnderTest narration{.wav = std::move(*wav), .spans = {}, .levels = {}};
    narration.levels = WindowRms(narration.wav);
    for (const nlohmann::json& segment : (*entry)["segments"]) {
        if (segment.is_null()) {
            // A null segment marks a row with nothing spoken. It keeps its place in the list so
            // that later spans still match their rows.
            narration.spans.emplace_back(std::nullopt);
        } else {
            narration.spans.emplace_back(std::pair{segment.at(0).get<double>(), segment.at(1).get<double>()});
        }
    }
    return narration;
}

// Each narration clip is read once for all the tests that look at it.
const std::optional<NarrationUnderTest>& Narration(const NarrationScript& script) {
    static std::map<std::string, std::optional<NarrationUnderTest>> loaded;
    // A new entry starts as nullopt, and a clip that fails to load stays that way without another
    // try. Map entries do not move, so the returned reference stays valid as more clips are
    // loaded.
    auto [entry, isNew] = loaded.try_emplace(std::string(script.clipName));
    if (isNew) entry->second = LoadNarration(script);
    return entry->second;
}

// A row whose end is not after its start takes up no time in the clip, so there is nothing in it
// to reach into or to check for silence.
bool HasRowSegment(const NarrationRow& row) {
    return row.end > row.start;
}

TEST(BakedNarration, EachItemIsSpokenInItsOwnSegmentAwayFromItsNeighbours) {
    constexpr double kTolerance = 0.001;
    for (const NarrationScript& script : kNarrationScripts) {
        SCOPED_TRACE(script.clipName);
        const std::optional<NarrationUnderTest>& narration = Narration(script);
        ASSERT_TRUE(narration.has_value());
        // The rows and spans are indexed together below, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(narration->spans.size(), script.rows.size());
        for (std::size_t i = 0; i < script.rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const NarrationRow& row = script.rows[i];
            const auto& span = narration->spans[i];
            ASSERT_EQ(span.has_value(), !row.text.empty());
            if (!span) continue;
            EXPECT_GE(span->first, row.start - kTolerance);
            EXPECT_LE(span->second, row.end + kTolerance);
            EXPECT_GE(span->second - span->first, 0.15) << "spoken too briefly to be understood";
            // Where two segments overlap, neither item speaks: playing either row gives only its own item.
            for (std::size_t j = 0; j < script.rows.size(); ++j) {
                if (j == i || !HasRowSegment(script.rows[j])) continue;
                // The other row is narrowed by the tolerance at both ends: one from 2.0 to 3.0 is
                // tested as 2.001 to 2.999, so a span that ends at 2.0005 still passes.
                EXPECT_FALSE(Overlaps(span->first, span->second, script.rows[j].start + kTolerance,
                                      script.rows[j].end - kTolerance))
                    << "reaches into row " << j;
            }
        }
    }
}

// Sorts each loud window into the spans it touches, then checks both directions: no loud window is
// left over, and each span has enough of them.
TEST(BakedNarration, SoundOnlyWhereTheIndexSaysAnItemIsSpoken) {
    constexpr double kTolerance = 0.001;
    for (const NarrationScript& script : kNarrationScripts) {
        SCOPED_TRACE(script.clipName);
        const std::optional<NarrationUnderTest>& narration = Narration(script);
        ASSERT_TRUE(narration.has_value());
        const std::vector<double>& levels = narration->levels;

        std::vector<double> spokenSeconds(narration->spans.size(), 0.0);
        std::vector<double> strayTimes;
        for (std::size_t w = 0; w < levels.size(); ++w) {
            if (levels[w] <= kSpeechRms) continue;
            const double start = static_cast<double>(w) * kWindowSeconds;
            bool inSpan = false;
            for (std::size_t i = 0; i < narration->spans.size(); ++i) {
                const auto& span = narration->spans[i];
                // Touching a span is enough, since speech can begin inside a window: for a span
                // from 1.234 s, the window from 1.23 to 1.24 counts. The loop does not stop at the
                // first match, so a window on the border of two spans counts for both.
                if (span && Overlaps(start, start + kWindowSeconds, span->first - kTolerance,
                                     span->second + kTolerance)) {
                    inSpan = true;
                    spokenSeconds[i] += kWindowSeconds;
                }
            }
            if (!inSpan) strayTimes.push_back(start);
        }
        if (!strayTimes.empty()) {
            // Reports once per clip, as a single misplaced item can leave hundreds of stray
            // windows.
            ADD_FAILURE() << strayTimes.size() << " windows of sound outside every spoken item, the first at "
                          << strayTimes.front() << " s";
        }
        // And every item's span really holds speech, not silence.
        for (std::size_t i = 0; i < narration->spans.size(); ++i) {
            if (!narration->spans[i]) continue;
            const double spanSeconds = narration->spans[i]->second - narration->spans[i]->first;
            // Allows for short pauses and soft sounds within an item: a span of one second needs
            // more than about 60 loud windows.
            EXPECT_GT(spokenSeconds[i], 0.6 * spanSeconds) << "row " << i << " is mostly silent";
        }
    }
}

TEST(BakedNarration, RowsWithoutAnItemAreSilentAndTheClipOutlastsTheLastRow) {
    for (const NarrationScript& script : kNarrationScripts) {
        SCOPED_TRACE(script.clipName);
        const std::optional<NarrationUnderTest>& narration = Narration(script);
        ASSERT_TRUE(narration.has_value());
        const std::vector<double>& levels = narration->levels;
        double lastEnd = 0;
        for (const NarrationRow& row : script.rows) {
            // Taken before the skip below, so rows with an item count towards the end of the clip
            // too.
            lastEnd = std::max(lastEnd, row.end);
            if (!row.text.empty() || !HasRowSegment(row)) continue;
            for (std::size_t w = 0; w < levels.size(); ++w) {
                const double start = static_cast<double>(w) * kWindowSeconds;
                // Only windows wholly inside the row are judged, because one across its edge may
                // hold a neighbour's sound. For a row from 2.005 s, the first window tested starts
                // at 2.01.
                if (start >= row.start && start + kWindowSeconds <= row.end) {
                    EXPECT_LE(levels[w], kSpeechRms) << "sound at " << start << " s in a row without an item";
                }
            }
        }
        EXPECT_GE(static_cast<double>(narration->wav.Frames()) / kRate, lastEnd);
    }
}

// --- Spoken lines --------------------------------------------------------------------------------------

// Every line the game builds from parts: the guides that name a shape, letter, colour or count.
std::vector<vocabulary::SpokenLine> JoinedLines() {
    std::vector<vocabulary::SpokenLine> lines;
    for (int shape = 0; shape < vocabulary::kShapeCount; ++shape)
        lines.push_back(vocabulary::ShapeObjectGuide(shape));
    for (int letter = 0; letter < vocabulary::kLetterCount; ++letter) {
        lines.push_back(vocabulary::LetterBalloonGuide(letter));
        lines.push_back(vocabulary::LetterBubbleGuide(letter));
    }
    for (int color = 0; color < vocabulary::kColorCount; ++color)
        lines.push_back(vocabulary::ColorBalloonGuide(static_cast<vocabulary::GameColor>(color)));
    for (int count = 1; count <= 10; ++count) {
        // Starts at 1, so the first entry of kAnimals gets no line; each of the others is paired
        // with every count from 1 to 10.
        for (std::size_t kind = 1; kind < vocabulary::kAnimals.size(); ++kind)
            lines.push_back(vocabulary::FindAnimalsGuide(count, vocabulary::kAnimals[kind].type));
    }
    return lines;
}

// Seconds of silence at the start (or the end) of a part's span in its clip.
double SilenceAtEdge(const std::vector<double>& levels, const vocabulary::NarrationRow& span, bool atStart) {
    // Turns seconds into window numbers, with `last` exclusive and held to the length of the clip:
    // a span from 1.25 to 2.0 s covers windows 125 to 199.
    const auto first = static_cast<std::size_t>(span.start / kWindowSeconds);
    const auto last = std::min(levels.size(), static_cast<std::size_t>(span.end / kWindowSeconds));
    for (std::size_t n = 0; first + n < last; ++n) {
        // n counts quiet windows inwards from the chosen edge, so the first loud one at n = 3
        // means 0.03 s of silence.
        const std::size_t w = atStart ? first + n : last - 1 - n;
        if (levels[w] > kSpeechRms) return static_cast<double>(n) * kWindowSeconds;
    }
    // No loud window was found, so the whole span counts as silence.
    return span.end - span.start;
}

TEST(BakedNarration, PartsOfALineJoinWithoutAPauseAChildWouldHear) {
    constexpr double kLongestJoin = 0.2;  // seconds of silence; a pause between words is shorter
    // The std::less<> comparison lets find() below take a part's clipName without building a
    // std::string key. Levels are kept across lines, so a clip shared by many of them is decoded
    // once.
    std::map<std::string, std::vector<double>, std::less<>> levels;
    for (const vocabulary::SpokenLine& line : JoinedLines()) {
        SCOPED_TRACE(line.Text());
        for (const vocabulary::SpokenPart& part : line.Parts()) {
            auto [entry, isNew] = levels.try_emplace(std::string(part.clipName));
            if (!isNew) continue;
            const std::optional<Wav> clip = ReadClip(entry->first);
            ASSERT_TRUE(clip.has_value()) << part.clipName;
            entry->second = WindowRms(*clip);
        }
        // Written as i + 1 < count so that a count of 0 cannot wrap round; a line of one part has
        // no join to check.
        for (std::size_t i = 0; i + 1 < line.count; ++i) {
            const vocabulary::SpokenPart& before = line.parts[i];
            const vocabulary::SpokenPart& after = line.parts[i + 1];
            // The pause heard is the quiet end of one part plus the quiet start of the next: 0.08
            // s and 0.09 s make 0.17 and pass, 0.12 s and 0.10 s make 0.22 and fail. Both lookups
            // succeed because the loop above has loaded the clip of each part.
            const double join = SilenceAtEdge(levels.find(before.clipName)->second, before.span, false) +
                                SilenceAtEdge(levels.find(after.clipName)->second, after.span, true);
            EXPECT_LT(join, kLongestJoin)
                << "between \"" << before.written << "\" and \"" << after.written << "\"";
        }
    }
}

}  // namespace
