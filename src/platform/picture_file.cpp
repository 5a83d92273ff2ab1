// PNG reading through libpng's row interface: rows are summed into the shrunk picture as they come, so only
// one baked row (and the shrunk picture) is held; an interlaced file, which comes in passes, is read whole
// first.
#include "picture_file.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

namespace platform {

namespace {

// One read. libpng reports a fault by a long jump back into Decode, so everything Decode changes lives
// here, not in Decode's own frame.
struct Job {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char error[256] = "";
    int shrink = 1;
    int width = 0, height = 0;        // baked size
    std::vector<png_byte> rows;       // one row, or the whole picture when interlaced
    std::vector<png_bytep> pointers;  // the rows of an interlaced picture
    std::vector<std::uint32_t> sums;  // per channel of one shrunk row
    PixelImage out;
};

void OnError(png_structp png, png_const_charp message) {
    auto* job = static_cast<Job*>(png_get_error_ptr(png));
    std::snprintf(job->error, sizeof job->error, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Adds baked row `y` (RGBA bytes) to the shrunk picture. Unshrunk rows are copied as they are.
void AddRow(Job& job, int y, const png_byte* row) {
    const int shrink = job.shrink, outW = job.out.width;
    if (y >= job.out.height * shrink) return;  // the part-block rows at the bottom
    auto* to = reinterpret_cast<std::uint8_t*>(job.out.rgba.data()) +
               static_cast<std::size_t>(y / shrink) * static_cast<std::size_t>(outW) * 4;
    if (shrink == 1) {
        std::memcpy(to, row, static_cast<std::size_t>(outW) * 4);
        return;
    }
    std::uint32_t* sum = job.sums.data();
    const png_byte* pixel = row;
    for (int x = 0; x < outW; ++x, sum += 4) {
        for (int k = 0; k < shrink; ++k, pixel += 4) {
            for (int c = 0; c < 4; ++c) sum[c] += pixel[c];
        }
    }
    if ((y + 1) % shrink != 0) return;
    const std::uint32_t block = static_cast<std::uint32_t>(shrink * shrink);
    for (std::size_t i = 0; i < job.sums.size(); ++i) {
        to[i] = static_cast<std::uint8_t>((job.sums[i] + block / 2) / block);
        job.sums[i] = 0;
    }
}

// Every colour type becomes 8-bit RGBA.
void AskForRgba(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0 && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparency) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((type & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

// False, with libpng's reason in job.error, if the file is not a whole PNG.
bool Decode(Job& job) {
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_init_io(job.png, job.file);
    png_read_info(job.png, job.info);
    job.width = static_cast<int>(png_get_image_width(job.png, job.info));
    job.height = static_cast<int>(png_get_image_height(job.png, job.info));
    AskForRgba(job.png, job.info);
    const int passes = png_set_interlace_handling(job.png);
    png_read_update_info(job.png, job.info);
    const std::size_t rowBytes = static_cast<std::size_t>(job.width) * 4;
    if (png_get_rowbytes(job.png, job.info) != rowBytes) {
        std::snprintf(job.error, sizeof job.error, "unexpected row size after conversion to RGBA");
        return false;
    }

    while (job.shrink > 1 && (job.width < job.shrink || job.height < job.shrink)) job.shrink /= 2;
    job.out.width = job.width / job.shrink;
    job.out.height = job.height / job.shrink;
    job.out.rgba.assign(static_cast<std::size_t>(job.out.width) * static_cast<std::size_t>(job.out.height),
                        0);
    job.sums.assign(static_cast<std::size_t>(job.out.width) * 4, 0);

    if (passes == 1) {
        job.rows.resize(rowBytes);
        for (int y = 0; y < job.height; ++y) {
            png_read_row(job.png, job.rows.data(), nullptr);
            AddRow(job, y, job.rows.data());
        }
    } else {
        job.rows.resize(rowBytes * static_cast<std::size_t>(job.height));
        job.pointers.resize(static_cast<std::size_t>(job.height));
        for (int y = 0; y < job.height; ++y)
            job.pointers[static_cast<std::size_t>(y)] = &job.rows[rowBytes * y];
        png_read_image(job.png, job.pointers.data());
        for (int y = 0; y < job.height; ++y) AddRow(job, y, job.pointers[static_cast<std::size_t>(y)]);
    }
    png_read_end(job.png, nullptr);
    return true;
}

}  // namespace

std::optional<PixelImage> ReadPicture(const std::filesystem::path& file, int shrink, std::string& error) {
    Job job;
    job.shrink = shrink < 1 ? 1 : shrink;
    job.file = std::fopen(file.c_str(), "rb");
    if (!job.file) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    png_byte signature[8] = {};
    const bool isPng = std::fread(signature, 1, sizeof signature, job.file) == sizeof signature &&
                       png_sig_cmp(signature, 0, sizeof signature) == 0;
    if (isPng) {
        job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
        if (job.png) job.info = png_create_info_struct(job.png);
    }
    bool ok = false;
    if (!isPng) {
        error = "not a PNG file";
    } else if (!job.info) {
        error = "out of memory";
    } else {
        png_set_sig_bytes(job.png, sizeof signature);
#ifdef PNG_IGNORE_ADLER32
        // Every chunk's CRC already checks the compressed bytes; the deflate stream's own checksum over the
        // decoded ones was a tenth of a picture's decode.
        png_set_option(job.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        ok = Decode(job);
        if (!ok) error = job.error;
    }
    if (job.png) png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr);
    std::fclose(job.file);
    if (!ok) return std::nullopt;
    return std::move(job.out);
}

bool WritePicture(const std::filesystem::path& file, int width, int height, const void* rgba, int pitch,
                  std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, file.c_str(), 0, rgba, pitch, nullptr) == 0) {
        error = image.message;
        return false;
    }
    return true;
}

}  // namespace platform
