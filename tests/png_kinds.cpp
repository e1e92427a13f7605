/*
 * Builds small PNG images in memory with libpng for each listed mix of colour type, bit depth and
 * interlacing. PngKindPixel gives the expected 0xRRGGBB colour of every position. Row turns those
 * colours into one row of raw samples in the kind's layout. EncodePng writes the header, a palette
 * for palette kinds and all rows into a byte vector through the Append callback. A libpng error
 * jumps back into EncodePng, which then returns an empty vector.
 */
#include "png_kinds.h"

#include <png.h>

#include <csetjmp>

namespace {

bool IsGrey(const PngKind& kind)
{
    // Grey and grey-with-alpha lack the colour bit; palette kinds have it, so they count as colour
    // here.
    return (kind.colorType & PNG_COLOR_MASK_COLOR) == 0;
}

// libpng hands each piece of output to this write callback, which appends it to the vector given
// to png_set_write_fn.
void Append(png_structp png, png_bytep data, size_t size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// The samples of one row in the kind's layout (alpha, where there is one, is half).
std::vector<png_byte> Row(const PngKind& kind, int width, int y)
{
    std::vector<png_byte> row;
    auto sample = [&](uint32_t value) {
        if (kind.bitDepth == 16)
            row.push_back(static_cast<png_byte>(value));  // high byte = low byte
        row.push_back(static_cast<png_byte>(value));
    };
    uint32_t bits = 0;
    int bitCount = 0;
    for (int x = 0; x < width; ++x) {
        const uint32_t pixel = PngKindPixel(kind, x, y);
        if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
            // The palette index is the pixel's row-major position, the same order in which
            // EncodePng builds the palette.
            row.push_back(static_cast<png_byte>(y * width + x));
        } else if (IsGrey(kind) && kind.bitDepth < 8) {
            // Keeps the top bitDepth bits of the grey value, first pixel in the highest bits. At
            // depth 2, grey 0xAA gives 2, and four pixels fill a byte.
            bits = bits << kind.bitDepth | (pixel & 0xFFu) >> (8 - kind.bitDepth);
            bitCount += kind.bitDepth;
            if (bitCount == 8) {
                row.push_back(static_cast<png_byte>(bits));
                bits = 0;
                bitCount = 0;
            }
        } else if (IsGrey(kind)) {
            sample(pixel & 0xFFu);
        } else {
            sample(pixel >> 16 & 0xFFu);
            sample(pixel >> 8 & 0xFFu);
            sample(pixel & 0xFFu);
        }
        if (kind.colorType & PNG_COLOR_MASK_ALPHA)
            sample(128);
    }
    // A partial last byte is shifted up, so its unused low bits are zero.
    if (bitCount > 0)
        row.push_back(static_cast<png_byte>(bits << (8 - bitCount)));
    return row;
}

}  // namespace

const PngKind PngKinds[] = {
    {"rgb", PNG_COLOR_TYPE_RGB, 8, false},
    {"grey", PNG_COLOR_TYPE_GRAY, 8, false},
    {"rgb_interlaced", PNG_COLOR_TYPE_RGB, 8, true},
    {"rgb_16", PNG_COLOR_TYPE_RGB, 16, false},
    {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
    {"rgba_16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
    {"palette", PNG_COLOR_TYPE_PALETTE, 8, false},
    {"palette_interlaced", PNG_COLOR_TYPE_PALETTE, 8, true},
    {"grey_1", PNG_COLOR_TYPE_GRAY, 1, false},
    {"grey_2", PNG_COLOR_TYPE_GRAY, 2, false},
    {"grey_4", PNG_COLOR_TYPE_GRAY, 4, false},
    {"grey_4_interlaced", PNG_COLOR_TYPE_GRAY, 4, true},
    {"grey_16", PNG_COLOR_TYPE_GRAY, 16, false},
    {"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
    {"grey_alpha_16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
};
const int PngKindCount = sizeof PngKinds / sizeof PngKinds[0];

uint32_t PngKindPixel(const PngKind& kind, int x, int y)
{
    if (IsGrey(kind) && kind.bitDepth == 1) {
        // One-bit grey is a black and white checkerboard.
        return (x + y) % 2 ? 0xFFFFFFu : 0u;
    }
    if (IsGrey(kind)) {
        // Grey steps by (x + y) % 4. At (1, 2) the step is 3, and 3 * 0x55 = 0xFF, giving
        // 0xFFFFFF.
        return 0x55u * static_cast<uint32_t>((x + y) % 4) * 0x010101u;
    }
    // At (1, 0): red 60, green 30, blue 170.
    const uint32_t red = 10 + 50 * x, green = 30 + 70 * y, blue = 200 - 30 * x;
    return red << 16 | green << 8 | blue;
}

std::vector<unsigned char> EncodePng(const PngKind& kind, int width, int height)
{
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On a libpng error, control lands here; the partly written output is dropped and an empty
    // vector is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        // There is one palette entry per pixel, for at most the first 256 pixels.
        for (int i = 0; i < width * height && i < 256; ++i) {
            const uint32_t pixel = PngKindPixel(kind, i % width, i / width);
            palette.push_back(
                {static_cast<png_byte>(pixel >> 16), static_cast<png_byte>(pixel >> 8), static_cast<png_byte>(pixel)});
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    png_write_info(png, info);
    // All rows are built before writing, because png_write_image takes every row pointer at once,
    // which interlaced output needs.
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < height; ++y)
        rows.push_back(Row(kind, width, y));
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
