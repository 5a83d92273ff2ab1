// Writing the baked pictures as PNG. The rows are filtered here and the whole picture compressed in one
// go by libdeflate, whose slow levels make these pictures about a tenth smaller than zlib's best (the
// compressor libpng is tied to); the container is the three chunks every reader knows: IHDR, one IDAT, IEND.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <libdeflate.h>
#include <memory>
#include <vector>

#include "image.h"

namespace bake {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The PNG row filters (none, sub, up, average, Paeth) of one byte, from its left, upper and upper-left
// neighbours.
std::uint8_t Filtered(int kind, int x, int left, int up, int upLeft) {
    switch (kind) {
        case 0:
            return static_cast<std::uint8_t>(x);
        case 1:
            return static_cast<std::uint8_t>(x - left);
        case 2:
            return static_cast<std::uint8_t>(x - up);
        case 3:
            return static_cast<std::uint8_t>(x - (left + up) / 2);
        default: {
            const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up),
                      pc = std::abs(p - upLeft);
            return static_cast<std::uint8_t>(x - (pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft));
        }
    }
}

// The image data before compression: each row led by its filter's number. `adaptive` picks per row the
// filter whose output is smallest as signed bytes (the usual heuristic); otherwise no row is filtered,
// which compresses better where a picture has large flat areas.
Bytes FilterRows(const Bytes& pixels, int width, int height, int channels, bool adaptive) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    Bytes out;
    out.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    Bytes candidate(rowBytes);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        const std::uint8_t* above = y > 0 ? row - rowBytes : nullptr;
        if (!adaptive) {
            out.push_back(0);
            out.insert(out.end(), row, row + rowBytes);
            continue;
        }
        const std::size_t start = out.size();
        long best = -1;
        for (int kind = 0; kind < 5; ++kind) {
            long cost = 0;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                const int left = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
                const int up = above ? above[i] : 0;
                const int upLeft = above && i >= static_cast<std::size_t>(channels) ? above[i - channels] : 0;
                candidate[i] = Filtered(kind, row[i], left, up, upLeft);
                cost += std::abs(static_cast<int>(static_cast<std::int8_t>(candidate[i])));
            }
            if (best >= 0 && cost >= best) continue;
            best = cost;
            out.resize(start);
            out.push_back(static_cast<std::uint8_t>(kind));
            out.insert(out.end(), candidate.begin(), candidate.end());
        }
    }
    return out;
}

// A zlib stream of `data` at libdeflate's `level` (1 fast … 12 smallest).
Bytes Compressed(const Bytes& data, int level) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    if (!compressor) return {};
    Bytes out(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
    out.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size()));
    return out;
}

void PutUint32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutUint32(out, libdeflate_crc32(0, out.data() + typeAt, out.size() - typeAt));
}

// libdeflate's levels: the slow one for what ships, a quick one to choose its filtering by, and the fast one.
constexpr int kSmallestLevel = 11;
constexpr int kTrialLevel = 6;
constexpr int kFastLevel = 1;

}  // namespace

bool SavePng(const Image& img, const std::filesystem::path& file, std::string& error, PngEffort effort) {
    const int w = std::max(1, img.Width()), h = std::max(1, img.Height());
    Bytes bytes(static_cast<std::size_t>(w) * h * 4, 0);
    bool opaque = !img.Empty(), grey = true;
    // Whether every pixel that shows has one colour, and which.
    bool oneColour = true, anyShown = false;
    std::uint8_t colour[3] = {0, 0, 0};
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            const Rgba p = img.At(x, y);
            std::uint8_t* out = &bytes[(static_cast<std::size_t>(y) * w + x) * 4];
            const long a = std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255.0f);
            opaque = opaque && a == 255;
            if (a == 0) continue;  // fully transparent pixels are 0,0,0,0 (but see below)
            const float inv = 1.0f / p.a;
            out[0] = static_cast<std::uint8_t>(std::lround(std::clamp(p.r * inv, 0.0f, 1.0f) * 255.0f));
            out[1] = static_cast<std::uint8_t>(std::lround(std::clamp(p.g * inv, 0.0f, 1.0f) * 255.0f));
            out[2] = static_cast<std::uint8_t>(std::lround(std::clamp(p.b * inv, 0.0f, 1.0f) * 255.0f));
            out[3] = static_cast<std::uint8_t>(a);
            grey = grey && out[0] == out[1] && out[1] == out[2];
            if (!anyShown) std::copy(out, out + 3, colour);
            oneColour = oneColour && std::equal(out, out + 3, colour);
            anyShown = true;
        }
    }
    // A picture of one colour (the logo's white rays) has it in its transparent pixels too: scaled before
    // the game bleeds its edges, it then fades to transparent instead of through black.
    if (oneColour && anyShown && !opaque) {
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            if (bytes[i + 3] == 0) std::copy(colour, colour + 3, &bytes[i]);
        }
    }
    // An opaque picture (a background) goes without its alpha channel, a picture in shades of grey (the
    // logo's white rays) with one colour channel: less to store, and fewer bytes to inflate when the game
    // reads it, which it does for every picture of a scene before the scene's first frame.
    const std::size_t colours = grey ? 1 : 3;
    const std::size_t channels = colours + (opaque ? 0 : 1);
    for (std::size_t i = 0; i < bytes.size() / 4; ++i) {
        for (std::size_t c = 0; c < colours; ++c) bytes[i * channels + c] = bytes[i * 4 + c];
        if (!opaque) bytes[i * channels + colours] = bytes[i * 4 + 3];
    }
    bytes.resize(bytes.size() / 4 * channels);

    Bytes rows = FilterRows(bytes, w, h, static_cast<int>(channels), true);
    if (effort == PngEffort::Smallest) {
        // Which filtering compresses better shows at a quick level already; only that one gets the slow one.
        Bytes unfiltered = FilterRows(bytes, w, h, static_cast<int>(channels), false);
        if (Compressed(unfiltered, kTrialLevel).size() < Compressed(rows, kTrialLevel).size())
            rows = std::move(unfiltered);
    }
    const Bytes data = Compressed(rows, effort == PngEffort::Smallest ? kSmallestLevel : kFastLevel);
    if (data.empty()) {
        error = "cannot compress " + file.string() + ": out of memory";
        return false;
    }

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutUint32(header, static_cast<std::uint32_t>(w));
    PutUint32(header, static_cast<std::uint32_t>(h));
    // 8 bits a channel; grey (0), RGB (2), grey and alpha (4) or RGBA (6); deflate, adaptive filtering, not
    // interlaced.
    const std::uint8_t colourType = (grey ? 0 : 2) | (opaque ? 0 : 4);
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", data);
    PutChunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace bake
