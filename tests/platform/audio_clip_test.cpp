// AudioClip: WAVE files of every supported layout load and convert to 48 kHz; damaged files give null and
// one log line, never a crash; clips made from memory.
#include "platform/audio_clip.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "headless_fixture.h"
#include "platform/audio_library.h"
#include "wav_bytes.h"

namespace platform {
namespace {

using testing::MakeWav;
using testing::Sine;
using testing::WavBytes;
using testing::WavLayout;

// Adds a bool per line, so a line holding the text twice still counts once.
std::size_t CountLines(const Log& log, std::string_view text) {
    std::size_t n = 0;
    for (const auto& line : log.Lines()) n += line.find(text) != std::string::npos;
    return n;
}

// A log that keeps its lines without printing them (damaged files are logged on purpose here).
Log QuietLog() {
    Log log;
    // Only printing is off: lines are still kept, and the tests below count and read them through
    // Lines().
    log.SetPrintLevel(LogLevel::Off);
    return log;
}

// Peak absolute sample.
float Peak(std::span<const float> samples) {
    // Starting from 0 makes an empty span give 0. The sign is dropped, so a trough of -0.5 counts
    // as 0.5.
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// ---- good files

struct GoodCase {
    // Becomes the end of the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // it must be unique in the suite and hold only letters, digits and underscores.
    const char* label;
    // The cases fill it in the order format, channels, rate, bits. Format 1 is integer PCM and 3
    // is IEEE float, as in the WAVE format itself.
    WavLayout layout;
    // Length at the source's own rate, not the mixer's. Each case picks a tenth of a second, so
    // each must come out as 4800 frames: 800 at 8 kHz gives 800 * 48000 / 8000 = 4800.
    int frames;
};

class AudioClipGoodWav : public ::testing::TestWithParam<GoodCase> {};

TEST_P(AudioClipGoodWav, LoadsAtTheMixerRate) {
    const GoodCase& c = GetParam();
    const auto samples = Sine(c.frames, 440, static_cast<int>(c.layout.rate), c.layout.channels);
    const auto bytes = MakeWav(c.layout, samples);
    Log log = QuietLog();
    const auto clip = AudioClip::LoadWavBytes("tone", bytes, "tone.wav", log);
    // back() on an empty list is undefined, so the failure message looks for a line before quoting
    // the last one.
    ASSERT_NE(clip, nullptr) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->SampleRate(), 48000);
    EXPECT_EQ(clip->SourceSampleRate(), static_cast<int>(c.layout.rate));
    EXPECT_EQ(clip->Channels(), c.layout.channels);
    // Exactly as long as the source, to the frame.
    EXPECT_EQ(clip->Frames(), std::llround(c.frames * 48000.0 / c.layout.rate));
    // Samples are interleaved, one float per channel per frame: 4800 stereo frames make 9600
    // floats.
    EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(clip->Frames() * clip->Channels()));
    // The tone keeps its loudness (0.5) through the conversion, to the last tenth of the clip.
    EXPECT_NEAR(Peak(clip->Samples()), 0.5f, 0.02f);
    // The last tenth is 480 frames, or 4.4 periods of the 440 Hz tone, so it holds full peaks. A
    // conversion that ran out of input early and padded with zeros would pass the length check but
    // fail here.
    EXPECT_NEAR(Peak(clip->Samples().last(clip->Samples().size() / 10)), 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AudioClipGoodWav,
                         ::testing::Values(GoodCase{"Mono16At48k", {1, 1, 48000, 16}, 4800},
                                           GoodCase{"Stereo16At48k", {1, 2, 48000, 16}, 4800},
                                           GoodCase{"Mono16At44k1", {1, 1, 44100, 16}, 4410},
                                           GoodCase{"Stereo16At22k05", {1, 2, 22050, 16}, 2205},
                                           GoodCase{"Mono16At8k", {1, 1, 8000, 16}, 800},
                                           GoodCase{"MonoFloatAt48k", {3, 1, 48000, 32}, 4800},
                                           GoodCase{"StereoFloatAt96k", {3, 2, 96000, 32}, 9600},
                                           GoodCase{"MonoFloatAt16k", {3, 1, 16000, 32}, 1600}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(AudioClip, SixteenBitSamplesAtTheMixerRateKeepTheirValues) {
    // Six values in two channels make three frames. Both ends of the range are included because 16
    // bits reach from -32768 to 32767: at a scale of 1/32768, +1.0 has no exact code, hence the
    // tolerance of one step.
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    Log log = QuietLog();
    const auto clip = AudioClip::LoadWavBytes("v", MakeWav({1, 2, 48000, 16}, samples), "v.wav", log);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Frames(), 3);
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(clip->Samples()[i], samples[i], 1.0 / 32768);
}

TEST(AudioClip, FloatSamplesAtTheMixerRateAreKeptExactlyAndNonFiniteOnesBecomeZero) {
    // Both finite values are exact in binary and need neither rate conversion nor quantizing, so
    // they are compared with plain equality. A NaN or infinity let through would spread into each
    // sum it is mixed into.
    const std::vector<float> samples{0.125f, -0.75f, NAN, INFINITY};
    Log log = QuietLog();
    const auto clip = AudioClip::LoadWavBytes("f", MakeWav({3, 1, 48000, 32}, samples), "f.wav", log);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Frames(), 4);
    EXPECT_EQ(clip->Samples()[0], 0.125f);
    EXPECT_EQ(clip->Samples()[1], -0.75f);
    EXPECT_EQ(clip->Samples()[2], 0.0f);
    EXPECT_EQ(clip->Samples()[3], 0.0f);
}

TEST(AudioClip, ExtraChunksAreSkipped) {
    WavBytes w;
    // Two mono frames of 16 bits, so 4 bytes of data.
    const auto data = testing::EncodeSamples({1, 1, 48000, 16}, {0.5f, 0.5f});
    w.Tag("RIFF");
    // The RIFF size counts what follows its own field: 4 for "WAVE", 12 for the LIST chunk, 24 for
    // fmt and 8 + 4 for data, 48 in all.
    w.U32(4 + (8 + 4) + (8 + 16) + (8 + static_cast<std::uint32_t>(data.size())));
    w.Tag("WAVE");
    // This chunk stands before "fmt ", so a loader that expects the format at a fixed offset would
    // read the wrong bytes. It has to step over by the chunk's size.
    w.Tag("LIST");
    w.U32(4);
    w.Tag("INFO");
    w.Tag("fmt ");
    // The 16 bytes of the plain fmt body follow: format 1, one channel, 48000 frames a second,
    // 48000 * 2 = 96000 bytes a second, 2 bytes per frame, 16 bits per sample.
    w.U32(16);
    w.U16(1);
    w.U16(1);
    w.U32(48000);
    w.U32(96000);
    w.U16(2);
    w.U16(16);
    w.Tag("data");
    w.U32(static_cast<std::uint32_t>(data.size()));
    w.Raw(data);
    Log log = QuietLog();
    const auto clip = AudioClip::LoadWavBytes("x", w.bytes, "x.wav", log);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 2);
}

// ---- damaged files

std::vector<std::uint8_t> Good() {
    // 480 mono frames of 2 bytes are 960 bytes of data behind the 44-byte header. The damage
    // helpers below each start from a fresh copy of this file.
    return MakeWav({1, 1, 48000, 16}, Sine(480, 440, 48000));
}

std::vector<std::uint8_t> Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// A good file with the 16-bit little-endian field at byte `offset` replaced.
std::vector<std::uint8_t> Patch16(std::size_t offset, std::uint16_t value) {
    auto bytes = Good();
    // The cast keeps the low byte, which goes first: 12 is written as 0x0c, 0x00. There is no
    // bounds check, so offset + 1 must lie inside the file.
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    return bytes;
}

// Patches the low half through Patch16 and then the high half: 2000000 (0x001e8480) is written as
// 80 84 1e 00. In the NotWave case the XOR with 0x20202020 flips the case bit of each letter,
// turning "WAVE" into "wave".
std::vector<std::uint8_t> Patch32(std::size_t offset, std::uint32_t value) {
    auto bytes = Patch16(offset, static_cast<std::uint16_t>(value));
    bytes[offset + 2] = static_cast<std::uint8_t>(value >> 16);
    bytes[offset + 3] = static_cast<std::uint8_t>(value >> 24);
    return bytes;
}

std::vector<std::uint8_t> Cut(std::size_t size) {
    auto bytes = Good();
    // Sizes stay at 44 or below here; a size beyond the file would pad it with zeros instead of
    // cutting it. The chunk sizes in the header are not adjusted, so they promise more than is
    // there.
    bytes.resize(size);
    return bytes;
}

struct BadCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
};

class AudioClipBadWav : public ::testing::TestWithParam<BadCase> {};

TEST_P(AudioClipBadWav, GivesNullAndOneLogLine) {
    Log log = QuietLog();
    const auto clip = AudioClip::LoadWavBytes("bad", GetParam().bytes, "bad.wav", log);
    EXPECT_EQ(clip, nullptr);
    // An assertion and not an expectation, because Lines()[0] is read next.
    ASSERT_EQ(log.Lines().size(), 1u);
    // Only the fixed start of the line is checked: the clip's name, the file and the verdict. The
    // reason after the last colon is left free to differ between cases.
    EXPECT_NE(log.Lines()[0].find("audio clip \"bad\": bad.wav is not a usable WAVE file: "),
              std::string::npos)
        << log.Lines()[0];
}

// Offsets in the file of Good(): 4 RIFF size, 8 "WAVE", 12 "fmt ", 16 fmt size, 20 format, 22 channels,
// 24 rate, 28 byte rate, 32 block align, 34 bits, 36 "data", 40 data size, 44 samples.
INSTANTIATE_TEST_SUITE_P(
    Damage, AudioClipBadWav,
    ::testing::Values(BadCase{"Empty", {}}, BadCase{"RiffTagOnly", Text("RIFF")},
                      BadCase{"Text", Text("this is not a sound file at all, just some words in a row")},
                      BadCase{"Png",
                              {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}},
                      BadCase{"NotWave", Patch32(8, 0x45564157u ^ 0x20202020u)},
                      BadCase{"HeaderCutInFmt", Cut(26)}, BadCase{"HeaderCutBeforeData", Cut(36)},
                      BadCase{"NoSamples", Cut(44)}, BadCase{"ZeroChannels", Patch16(22, 0)},
                      BadCase{"ZeroRate", Patch32(24, 0)}, BadCase{"RateTooLow", Patch32(24, 999)},
                      BadCase{"RateTooHigh", Patch32(24, 2000000)}, BadCase{"NineChannels", Patch16(22, 9)},
                      BadCase{"UnknownFormat", Patch16(20, 0x55)}, BadCase{"TwelveBits", Patch16(34, 12)},
                      BadCase{"FmtSizeTooSmall", Patch32(16, 4)},
                      BadCase{"FmtSizeBeyondFile", Patch32(16, 0x7fffffffu)}),
    [](const auto& param) { return std::string(param.param.label); });

TEST(AudioClip, EveryTruncationOfTheHeaderIsRefusedWithoutACrash) {
    const auto good = Good();
    // 44 is included on purpose: a complete header with no sample behind it is refused as well.
    for (std::size_t size = 0; size <= 44; ++size) {
        Log log = QuietLog();
        // A vector of exactly `size` bytes, rather than a view into the good file, so reading past
        // the cut would leave the buffer instead of finding valid bytes.
        std::vector<std::uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(AudioClip::LoadWavBytes("cut", bytes, "cut.wav", log), nullptr) << size << " bytes";
        EXPECT_EQ(log.Lines().size(), 1u) << size << " bytes";
    }
}

TEST(AudioClip, ATruncatedDataChunkKeepsTheWholeFramesThatArePresent) {
    auto bytes = Good();
    // The data size field still says 960 bytes while 201 are present, so the loader has to go by
    // what is there. The odd byte is half a sample and is dropped.
    bytes.resize(44 + 2 * 100 + 1);  // 100 frames and half of the next
    Log log = QuietLog();
    const auto clip = AudioClip::LoadWavBytes("short", bytes, "short.wav", log);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 100);
}

TEST(AudioClip, GarbageAfterAGoodHeaderNeverCrashes) {
    // Deterministic pseudo-random bytes after the RIFF/WAVE tags; each either loads or is refused with a
    // line.
    std::uint32_t state = 12345;
    for (int round = 0; round < 200; ++round) {
        auto bytes = Good();
        // Bytes 0 to 11 stay intact, so the damage gets past the tag check and reaches the chunk
        // and format parsing.
        for (std::size_t i = 12; i < bytes.size(); ++i) {
            // Unsigned arithmetic wraps, which is well defined. The state carries on between
            // rounds, so each round damages the file differently while each run repeats the same
            // sequence.
            state = state * 1664525u + 1013904223u;
            // The top byte decides whether to replace (24 of 256 values, so about 93 of the 992
            // bytes) and the byte below it is the new value. Damaging only some leaves a chance
            // that the header survives and the file loads.
            if ((state >> 24) < 24) bytes[i] = static_cast<std::uint8_t>(state >> 16);
        }
        Log log = QuietLog();
        const auto clip = AudioClip::LoadWavBytes("noise", bytes, "noise.wav", log);
        // Exactly one of two outcomes is accepted: a clip and a silent log, or null and one line.
        EXPECT_EQ(log.Lines().size(), clip ? 0u : 1u);
        if (clip) {
            for (float s : clip->Samples()) ASSERT_TRUE(std::isfinite(s));
        }
    }
}

TEST(AudioClip, AMissingFileGivesNullAndNamesTheFile) {
    Log log = QuietLog();
    EXPECT_EQ(AudioClip::LoadWav("gone", "/nonexistent/playroom/gone.wav", log), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("/nonexistent/playroom/gone.wav"), std::string::npos);
}

// ---- clips from memory

TEST(AudioClip, FromSamplesAtTheMixerRateKeepsThemExactly) {
    const auto clip = AudioClip::FromSamples("mem", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 2);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), 2);  // the partial third frame is dropped
    // A span has no equality operator, so the samples are copied into a vector to be compared.
    EXPECT_EQ(std::vector<float>(clip->Samples().begin(), clip->Samples().end()),
              (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(AudioClip, FromSamplesConvertsOtherRates) {
    // One second at 24 kHz, the rate being the last argument. The length in seconds must survive
    // although the number of frames doubles.
    const auto clip = AudioClip::FromSamples("slow", Sine(24000, 200, 24000), 1, 24000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SourceSampleRate(), 24000);
    EXPECT_NEAR(clip->Length(), 1.0, 0.001);
}

TEST(AudioClip, FromSamplesRefusesBadLayouts) {
    // Each call breaks one thing only: three channels, then no channels, then a rate of zero.
    EXPECT_EQ(AudioClip::FromSamples("a", {0, 0, 0}, 3), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("b", {0, 0}, 0), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("c", {0, 0}, 1, 0), nullptr);
}

// ---- by name, through the engine

TEST(AudioLibrary, LoadsBakedClipsByNameOnceAndLogsAMissingOneOnce) {
    const auto assets =
        std::filesystem::temp_directory_path() / ("playroom-audio-assets-" + std::to_string(::getpid()));
    // LoadClip is given only "pop"; the file is found as audio/pop.wav under the assets folder set
    // in the options.
    testing::WriteFile(assets / "audio" / "pop.wav", Good());
    EngineOptions options;
    options.assetsDir = assets;
    options.printLevel = LogLevel::Off;
    Engine engine(options, std::make_unique<HeadlessBackend>());

    const auto pop = LoadClip(engine, "pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->Name(), "pop");
    EXPECT_EQ(LoadClip(engine, "pop"), pop);  // the same clip, read once

    EXPECT_EQ(LoadClip(engine, "nothing"), nullptr);
    EXPECT_EQ(LoadClip(engine, "nothing"), nullptr);
    // The quotes are part of the searched text, so only lines that quote exactly this name count.
    // One line after two requests shows that the failure is remembered.
    EXPECT_EQ(CountLines(engine.GetLog(), "\"nothing\""), 1u);
    // The missing clip takes up an entry too, which is what keeps the second request from logging
    // again.
    EXPECT_EQ(engine.Audio().Clips().Size(), 2u);
    std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace platform
