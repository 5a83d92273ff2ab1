// Reading baked pictures: every PNG colour type as RGBA, shrunk by whole blocks as it is read, and a
// clear reason for a file that is not a whole PNG.
#include "platform/picture_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <png.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Channels are ints rather than bytes, so the tests can sum and compare them without wrapping at
// 255.
struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Rgba; a failed comparison then prints four numbers instead of raw bytes.
void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Unpacks one pixel: rows lie one after another without padding, red is in the lowest byte and
// alpha in the highest. A value of 0xFF1E140A reads as (10, 20, 30, 255). An x past the width
// lands in the next row, and at() throws only past the end of the whole picture.
Rgba At(const PixelImage& image, int x, int y) {
    const std::uint32_t p = image.rgba.at(static_cast<std::size_t>(y * image.width + x));
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>(p >> 24)};
}

class PictureFileTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's files. Within
    // one process the tests reuse the same path in turn, each starting after the last one's
    // directory was removed.
    PictureFileTest() : dir_(fs::temp_directory_path() / ("playroom-picture-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~PictureFileTest() override { fs::remove_all(dir_); }

    // Writes a width × height RGBA PNG whose pixel (x, y) is `pixel(x, y)`.
    template <typename Pixel>
    fs::path WriteRgba(const std::string& name, int width, int height, Pixel pixel) {
        // RGBA32 names a byte order, not a word layout: red, green, blue, alpha in memory on any
        // machine, which the p[0] to p[3] writes below depend on.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba c = pixel(x, y);
                // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width * 4.
                auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                // The casts keep only the low eight bits, so `pixel` must return channels in
                // 0..255 or the file will differ from what the test expects.
                p[0] = static_cast<Uint8>(c.r), p[1] = static_cast<Uint8>(c.g),
                p[2] = static_cast<Uint8>(c.b);
                p[3] = static_cast<Uint8>(c.a);
            }
        }
        return Save(name, surface);
    }
    // Takes ownership of the surface. The check does not end the test, so the surface is freed
    // even when saving fails.
    fs::path Save(const std::string& name, SDL_Surface* surface) {
        const fs::path file = dir_ / name;
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return file;
    }

    fs::path dir_;
};

TEST_F(PictureFileTest, ReadsEveryPixelAtFullSize) {
    const auto file = WriteRgba("exact.png", 3, 2, [](int x, int y) {
        return Rgba{x * 100, y * 200, 7, 50 + x};
    });
    std::string error;
    const auto image = ReadPicture(file, 1, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->id, 0u);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(At(*image, x, y), (Rgba{x * 100, y * 200, 7, 50 + x})) << x << "," << y;
    }
}

TEST_F(PictureFileTest, ShrinksByTheMeanOfEachWholeBlock) {
    struct Case {
        int width, height, shrink;
        // The block side can be less than `shrink`: halving stops before either side would fall to
        // zero. For 3 × 3 at shrink 8, one halving gives 1 × 1 and a second would leave nothing,
        // so the block is 2.
        int block, outWidth, outHeight;  // the block side used
    } cases[] = {
        {4, 4, 2, 2, 2, 2},  // whole blocks
        {5, 3, 2, 2, 2, 1},  // the last part-block column and row are left out
        {8, 8, 4, 4, 2, 2},  // two halvings in one read
        {3, 3, 8, 2, 1, 1},  // smaller than a block: shrunk less, to one pixel
        {1, 6, 2, 1, 1, 6},  // one pixel wide: not shrunk at all
    };
    // Each pixel different, so a block's mean shows which pixels went into it.
    auto pixel = [](int x, int y) { return Rgba{x * 20, y * 30, x * y * 5, 255 - x - y}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " / " +
                     std::to_string(c.shrink));
        std::string error;
        const auto image = ReadPicture(WriteRgba("block.png", c.width, c.height, pixel), c.shrink, error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, c.outWidth);
        ASSERT_EQ(image->height, c.outHeight);
        const int bx = c.block, by = c.block;
        for (int y = 0; y < c.outHeight; ++y) {
            for (int x = 0; x < c.outWidth; ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < by; ++dy) {
                    for (int dx = 0; dx < bx; ++dx) {
                        // Block (x, y) starts at (x * bx, y * by). For the 5 × 3 picture x ends at
                        // 1, so source columns 0 to 3 are summed and column 4 is never touched;
                        // likewise row 2.
                        const Rgba p = pixel(x * bx + dx, y * by + dy);
                        sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                    }
                }
                // Adding n / 2 before dividing rounds to the nearest value, halves upward. In the
                // 4 × 4 case the first block's blues are 0, 0, 0 and 5, giving (5 + 2) / 4 = 1.
                // Each channel is averaged alone; alpha does not weight the colours.
                const int n = bx * by;
                const Rgba mean{(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                                (sum[3] + n / 2) / n};
                EXPECT_EQ(At(*image, x, y), mean) << x << "," << y;
            }
        }
    }
}

TEST_F(PictureFileTest, ReadsOpaqueGreyAndPalettePicturesAsRgba) {
    // Opaque: RGB without alpha, which the bake writes for backgrounds.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    // One copy fills both pixels only because the picture is a single row; a second row would have
    // to start at the pitch.
    auto* p = static_cast<Uint8*>(rgb->pixels);
    const Uint8 bytes[] = {10, 20, 30, 200, 100, 0};
    std::copy(std::begin(bytes), std::end(bytes), p);
    std::string error;
    auto image = ReadPicture(Save("rgb.png", rgb), 1, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(At(*image, 0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(At(*image, 1, 0), (Rgba{200, 100, 0, 255}));

    // Grey with alpha, which the bake writes for pictures in shades of grey (SDL_image writes no such file).
    const Uint8 greyAndAlpha[] = {255, 128, 40, 255};
    // libpng's simplified API wants the struct zeroed and the version set before any call.
    png_image grey{};
    grey.version = PNG_IMAGE_VERSION;
    grey.width = 2;
    grey.height = 1;
    grey.format = PNG_FORMAT_GA;
    const fs::path greyFile = dir_ / "grey.png";
    // Returns nonzero on success, the reverse of IMG_SavePNG. The stride of 0 means tightly packed
    // rows.
    ASSERT_NE(png_image_write_to_file(&grey, greyFile.c_str(), 0, greyAndAlpha, 0, nullptr), 0)
        << grey.message;
    image = ReadPicture(greyFile, 1, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(At(*image, 0, 0), (Rgba{255, 255, 255, 128}));
    EXPECT_EQ(At(*image, 1, 0), (Rgba{40, 40, 40, 255}));

    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colors[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colors, 0, 2);
    auto* index = static_cast<Uint8*>(indexed->pixels);
    // The second row starts at `pitch`, not at 2. The result is a chequerboard: red, blue above
    // blue, red.
    index[0] = 0, index[1] = 1, index[indexed->pitch] = 1, index[indexed->pitch + 1] = 0;
    image = ReadPicture(Save("palette.png", indexed), 2, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 1);
    // The mean is taken over colours, not palette indices: red is (255 + 0 + 0 + 255 + 2) / 4 =
    // 128.
    EXPECT_EQ(At(*image, 0, 0), (Rgba{128, 0, 128, 255}));
}

TEST_F(PictureFileTest, GivesAReasonForWhatIsNotAWholePng) {
    const auto whole = WriteRgba("whole.png", 64, 64, [](int x, int y) {
        return Rgba{x * 4, y * 4, (x ^ y) * 4, 255};
    });
    std::string png;
    {
        std::ifstream in(whole, std::ios::binary);
        // The stream-buffer iterator copies each byte as it is; formatted reading would skip bytes
        // that look like white space.
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the data is on file before
    // ReadPicture opens it.
    std::ofstream(dir_ / "cut.png", std::ios::binary) << png.substr(0, png.size() / 2);
    std::string flipped = png;  // one byte of the compressed pixels changed, as a bad disk would
    flipped[flipped.size() / 2] ^= 0x10;
    std::ofstream(dir_ / "flipped.png", std::ios::binary) << flipped;
    std::ofstream(dir_ / "text.png", std::ios::binary) << "not a picture at all";
    std::ofstream(dir_ / "empty.png", std::ios::binary) << "";
    // "missing.png" is never written, so it covers a file that cannot be opened.
    for (const char* name : {"cut.png", "flipped.png", "text.png", "empty.png", "missing.png"}) {
        // Fresh for each file, so a reason left by the previous one cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(ReadPicture(dir_ / name, 1, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

}  // namespace
}  // namespace platform
