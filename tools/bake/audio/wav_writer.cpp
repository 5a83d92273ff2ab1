/*
 * Builds the whole sound file in memory, a 44-byte header and then the samples, and writes it out
 * in one go. The small helpers append low byte first whatever the machine's own byte order, as the
 * format asks. The sizes in the header come from the sample count, so they are known before the
 * first sample is converted.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace bake::audio {

namespace {

constexpr int kBitsPerSample = 16;

void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::vector<char>& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xffff));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

void PutTag(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

// Rounds to the nearest 16-bit step; no dither, so the bytes depend on the samples alone.
std::int16_t ToPcm16(float sample) {
    // Clamping first keeps loud samples from wrapping round. Both ends scale by 32767, so -1
    // becomes -32767 and silence stays exactly 0.
    const double scaled = std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(scaled));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip, std::string& error) {
    const auto channels = static_cast<std::uint16_t>(clip.channels);
    const auto blockAlign = static_cast<std::uint16_t>(channels * (kBitsPerSample / 8));
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * (kBitsPerSample / 8));

    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts what follows this field: 4 bytes for the WAVE tag, 24 for the format chunk and 8 for
    // the data chunk's header, plus the samples.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, channels);
    PutU32(bytes, kSampleRate);
    PutU32(bytes, kSampleRate * blockAlign);
    PutU16(bytes, blockAlign);
    PutU16(bytes, kBitsPerSample);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float sample : clip.samples) PutU16(bytes, static_cast<std::uint16_t>(ToPcm16(sample)));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream, so a write that fails only then is still caught by the test
    // below.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace bake::audio
