// Builds RIFF WAVE files in memory for the audio tests: good ones of any layout, and damaged ones.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace platform::testing {

struct WavLayout {
    std::uint16_t format = 1;  // 1 PCM, 3 IEEE float
    std::uint16_t channels = 1;
    std::uint32_t rate = 48000;
    std::uint16_t bits = 16;
};

class WavBytes {
public:
    void U16(std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(v & 0xffff);
        U16(v >> 16);
    }
    void Tag(const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }
    void Raw(const std::vector<std::uint8_t>& raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

    std::vector<std::uint8_t> bytes;
};

// Interleaved samples in [-1, 1] as the data bytes of `layout` (16-bit PCM or float32).
inline std::vector<std::uint8_t> EncodeSamples(const WavLayout& layout, const std::vector<float>& samples) {
    WavBytes data;
    for (float s : samples) {
        if (layout.format == 3) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &s, sizeof bits);
            data.U32(bits);
        } else {
            data.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
        }
    }
    return data.bytes;
}

// A complete file: RIFF header, a 16-byte fmt chunk and one data chunk.
inline std::vector<std::uint8_t> MakeWav(const WavLayout& layout, const std::vector<std::uint8_t>& data) {
    WavBytes w;
    w.Tag("RIFF");
    w.U32(static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(layout.format);
    w.U16(layout.channels);
    w.U32(layout.rate);
    w.U32(layout.rate * layout.channels * (layout.bits / 8u));
    w.U16(static_cast<std::uint16_t>(layout.channels * (layout.bits / 8u)));
    w.U16(layout.bits);
    w.Tag("data");
    w.U32(static_cast<std::uint32_t>(data.size()));
    w.Raw(data);
    return w.bytes;
}

inline std::vector<std::uint8_t> MakeWav(const WavLayout& layout, const std::vector<float>& samples) {
    return MakeWav(layout, EncodeSamples(layout, samples));
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// `frames` frames of a sine of `hz` at `rate`, amplitude `amplitude`, on `channels` channels (the same on
// each).
inline std::vector<float> Sine(int frames, double hz, int rate, int channels = 1, float amplitude = 0.5f) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float s = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
        for (int c = 0; c < channels; ++c) samples.push_back(s);
    }
    return samples;
}

}  // namespace platform::testing
