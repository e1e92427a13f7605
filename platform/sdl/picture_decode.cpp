// PNG to canvas-format surfaces. Every page turn decodes a full-window picture inside its
// frame, so the common case is kept short: libspng reads the 8-bit RGB and grey rows the
// catalogue holds straight into the surface, where they are widened to XRGB8888 in place, with
// the zlib stream's Adler-32 check off (each chunk's CRC-32 still covers every byte, so damage
// is found all the same). Any other kind of PNG is decoded to 8-bit RGB first.
#include "picture_decode.h"

#include <spng.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "png_chunks.h"

namespace {

// Larger than any drawing size; a damaged header claiming more is refused before allocating.
constexpr uint32_t MaxSide = 8192;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGB (3 bytes a pixel) or grey (1) read from `from` into XRGB8888 at `to`. They may be the
// same row of the surface, the samples at its end: each write lands at or before bytes
// already read. An RGB pixel is read as one 4-byte word whose byte swap puts red, green and
// blue in place; the last pixel is read byte by byte, as its word would run past the row.
void WidenRow(const uint8_t* from, uint8_t* to, uint32_t width, int bytesPerPixel)
{
    auto* pixels = reinterpret_cast<uint32_t*>(to);
    if (bytesPerPixel == 3) {
        uint32_t x = 0;
        for (; x + 1 < width; ++x, from += 3) {
            uint32_t word;
            std::memcpy(&word, from, sizeof word);
            pixels[x] = 0xFF000000u | SDL_SwapBE32(word) >> 8;
        }
        if (x < width) {
            pixels[x] = 0xFF000000u | uint32_t{from[0]} << 16 | uint32_t{from[1]} << 8 | from[2];
        }
    } else {
        for (uint32_t x = 0; x < width; ++x) {
            pixels[x] = 0xFF000000u | from[x] * 0x010101u;
        }
    }
}

// The catalogue's kind: 8-bit RGB or grey, not interlaced, rows decoded into the surface.
int DecodeRowsInPlace(spng_ctx* png, SDL_Surface* surface, int bytesPerPixel)
{
    int result = spng_decode_image(png, nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE);
    const uint32_t width = static_cast<uint32_t>(surface->w);
    const size_t rowBytes = size_t{width} * bytesPerPixel;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    while (result == 0) {
        spng_row_info row{};
        spng_get_row_info(png, &row);
        uint8_t* to = pixels + size_t{row.row_num} * surface->pitch;
        uint8_t* samples = to + width * 4 - rowBytes;
        result = spng_decode_row(png, samples, rowBytes);
        if (result == 0 || result == SPNG_EOI) {
            WidenRow(samples, to, width, bytesPerPixel);
        }
    }
    return result == SPNG_EOI ? 0 : result;
}

// Any other PNG: palette, other depths, alpha or interlacing, to 8-bit RGB, alpha dropped.
int DecodeThroughRgb(spng_ctx* png, SDL_Surface* surface)
{
    size_t size = 0;
    int result = spng_decoded_image_size(png, SPNG_FMT_RGB8, &size);
    if (result != 0) {
        return result;
    }
    std::vector<uint8_t> rgb(size);
    result = spng_decode_image(png, rgb.data(), size, SPNG_FMT_RGB8, SPNG_DECODE_TRNS);
    const size_t rowBytes = size_t(surface->w) * 3;
    for (int y = 0; result == 0 && y < surface->h; ++y) {
        WidenRow(&rgb[y * rowBytes], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                 static_cast<uint32_t>(surface->w), 3);
    }
    return result;
}

// A surface whose pixels are left as they come: every one of them is decoded over, so the
// clearing SDL_CreateRGBSurfaceWithFormat does would be a whole extra pass. The surface owns
// its pixels and frees them with itself.
SDL_Surface* NewSurface(uint32_t width, uint32_t height)
{
    void* pixels = SDL_malloc(size_t{width} * height * 4);
    SDL_Surface* surface =
        pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(width), static_cast<int>(height), 32,
                                                    static_cast<int>(width * 4), SDL_PIXELFORMAT_XRGB8888)
               : nullptr;
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~SDL_PREALLOC;
    return surface;
}

// Decodes into `surface`: 0, a libspng error, or -1 with *why set.
int ReadPicture(const unsigned char* bytes, size_t size, Surface& surface, const char** why)
{
    Context png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    if (!png) {
        *why = "out of memory";
        return -1;
    }
    spng_ihdr header{};
    int result = spng_set_png_buffer(png.get(), bytes, size);
    if (result == 0) {
        result = spng_set_image_limits(png.get(), MaxSide, MaxSide);
    }
    if (result == 0) {
        result = spng_get_ihdr(png.get(), &header);
    }
    if (result != 0) {
        return result;
    }
    surface.reset(NewSurface(header.width, header.height));
    if (!surface) {
        *why = "out of memory";
        return -1;
    }
    const bool plain =
        header.bit_depth == 8 && header.interlace_method == SPNG_INTERLACE_NONE &&
        (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR || header.color_type == SPNG_COLOR_TYPE_GRAYSCALE);
    spng_trns transparency{};
    const bool keyed = spng_get_trns(png.get(), &transparency) == 0;
    if (plain && !keyed) {
        result = DecodeRowsInPlace(png.get(), surface.get(), header.color_type == SPNG_COLOR_TYPE_GRAYSCALE ? 1 : 3);
    } else {
        result = DecodeThroughRgb(png.get(), surface.get());
    }
    return result == 0 ? spng_decode_chunks(png.get()) : result;  // the rest of the data and its checksums
}

}  // namespace

SDL_Surface* DecodePicture(const unsigned char* bytes, size_t size, std::string* problem)
{
    const char* why = nullptr;
    Surface surface(nullptr, SDL_FreeSurface);
    if (!bytes) {
        why = "no data";
    } else if (!PngChunksFitInside(bytes, size)) {
        why = "a chunk runs past the end of the data";
    } else if (const int result = ReadPicture(bytes, size, surface, &why); result == 0) {
        return surface.release();
    } else if (!why) {
        why = spng_strerror(result);
    }
    if (problem) {
        *problem = why;
    }
    return nullptr;
}
