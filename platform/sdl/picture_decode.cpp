// PNG to canvas-format surfaces. Every page turn decodes a full-window picture inside its
// frame, so the common case is kept short: libpng's reader runs with the zlib stream's Adler-32
// check off (each chunk's CRC-32 still covers every byte, so damage is found all the same), and
// the 8-bit RGB and grey rows the catalogue holds are widened to XRGB8888 in place, in one
// pass. Any other kind of PNG goes through libpng's own transformations.
#include "picture_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "png_chunks.h"

namespace {

// Larger than any drawing size; a damaged header claiming more is refused before allocating.
constexpr png_uint_32 MaxSide = 8192;

struct Decoding {
    const unsigned char* next;  // the bytes not read yet
    size_t left;
    char problem[200];  // why it failed
    png_structp png;
    png_infop info;
    SDL_Surface* surface;
};

void ReadBytes(png_structp png, png_bytep to, size_t count)
{
    auto* decoding = static_cast<Decoding*>(png_get_io_ptr(png));
    if (count > decoding->left) {
        png_error(png, "the data ends early");
    }
    std::memcpy(to, decoding->next, count);
    decoding->next += count;
    decoding->left -= count;
}

// libpng's errors end here and jump back to the setjmp of ReadPicture.
[[noreturn]] void StopOnError(png_structp png, png_const_charp message)
{
    // The message may lie in libpng's stack frame: copied before the jump.
    Decoding* decoding = static_cast<Decoding*>(png_get_error_ptr(png));
    std::snprintf(decoding->problem, sizeof decoding->problem, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The row of the surface as read: RGB (3 bytes a pixel) or grey (1) at its end, widened here
// to XRGB8888 from the left; each write lands at or before bytes already read.
void WidenRow(uint8_t* row, png_uint_32 width, int bytesPerPixel)
{
    auto* pixels = reinterpret_cast<uint32_t*>(row);
    const uint8_t* read = row + width * (4 - bytesPerPixel);
    if (bytesPerPixel == 3) {
        for (png_uint_32 x = 0; x < width; ++x, read += 3) {
            pixels[x] = 0xFF000000u | uint32_t{read[0]} << 16 | uint32_t{read[1]} << 8 | read[2];
        }
    } else {
        for (png_uint_32 x = 0; x < width; ++x) {
            pixels[x] = 0xFF000000u | read[x] * 0x010101u;
        }
    }
}

// Fills decoding->surface; false with decoding->problem set when the PNG does not decode.
// Everything that must survive a jump back is kept in *decoding, none of it in locals.
bool ReadPicture(Decoding* decoding)
{
    png_structp png = decoding->png;
    png_infop info = decoding->info;
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_read_fn(png, decoding, ReadBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) {
        std::snprintf(decoding->problem, sizeof decoding->problem, "picture size out of range");
        return false;
    }
    const int type = png_get_color_type(png, info);
    const bool plain = png_get_bit_depth(png, info) == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                       !png_get_valid(png, info, PNG_INFO_tRNS) &&
                       (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_GRAY);
    int passes = 1;
    if (!plain) {
        // Palette, grey, other bit depths and transparency to 8-bit RGB, alpha dropped, in
        // XRGB8888's byte order.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_strip_alpha(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        passes = png_set_interlace_handling(png);
    }
    png_read_update_info(png, info);
    decoding->surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                       SDL_PIXELFORMAT_XRGB8888);
    if (!decoding->surface) {
        std::snprintf(decoding->problem, sizeof decoding->problem, "out of memory");
        return false;
    }
    auto* pixels = static_cast<uint8_t*>(decoding->surface->pixels);
    const int pitch = decoding->surface->pitch;
    const int bytesPerPixel = type == PNG_COLOR_TYPE_RGB ? 3 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            uint8_t* row = pixels + y * pitch;
            if (plain) {
                png_read_row(png, row + width * (4 - bytesPerPixel), nullptr);
                WidenRow(row, width, bytesPerPixel);
            } else {
                png_read_row(png, row, nullptr);
            }
        }
    }
    png_read_end(png, nullptr);  // the rest of the data and its checksums
    return true;
}

}  // namespace

SDL_Surface* DecodePicture(const unsigned char* bytes, size_t size, std::string* problem)
{
    Decoding decoding{bytes, size, "no data", nullptr, nullptr, nullptr};
    if (bytes && !PngChunksFitInside(bytes, size)) {
        std::snprintf(decoding.problem, sizeof decoding.problem, "a chunk runs past the end of the data");
    } else if (bytes) {
        std::snprintf(decoding.problem, sizeof decoding.problem, "out of memory");
        decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, StopOnError, IgnoreWarning);
        decoding.info = decoding.png ? png_create_info_struct(decoding.png) : nullptr;
    }
    const bool decoded = decoding.info && ReadPicture(&decoding);
    png_destroy_read_struct(&decoding.png, &decoding.info, nullptr);
    if (decoded) {
        return decoding.surface;
    }
    SDL_FreeSurface(decoding.surface);
    if (problem) {
        *problem = decoding.problem;
    }
    return nullptr;
}
