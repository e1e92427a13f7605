// The picture decoder's two roads: 8-bit RGB and grey rows (what the catalogue holds) are
// widened in place, every other kind of PNG is decoded to 8-bit RGB first. A small picture of
// odd width is written here with libpng in each kind and must decode to the same pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

#include "picture_decode.h"

namespace {

constexpr int Width = 5;
constexpr int Height = 3;

struct Kind {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced;
};

bool IsGrey(const Kind& kind)
{
    return (kind.colorType & PNG_COLOR_MASK_COLOR) == 0;
}

// Greys of four levels (which two bits can hold), or colours whose three channels all differ.
uint32_t ExpectedPixel(const Kind& kind, int x, int y)
{
    if (IsGrey(kind)) {
        return 0x55u * static_cast<uint32_t>((x + y) % 4) * 0x010101u;
    }
    const uint32_t red = 10 + 50 * x, green = 30 + 70 * y, blue = 200 - 30 * x;
    return red << 16 | green << 8 | blue;
}

void Append(png_structp png, png_bytep data, size_t size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// The samples of one row in the kind's layout (alpha, where there is one, is half).
std::vector<png_byte> Row(const Kind& kind, int y)
{
    std::vector<png_byte> row;
    auto sample = [&](uint32_t value) {
        if (kind.bitDepth == 16) row.push_back(static_cast<png_byte>(value));  // high byte = low byte
        row.push_back(static_cast<png_byte>(value));
    };
    uint32_t bits = 0;
    int bitCount = 0;
    for (int x = 0; x < Width; ++x) {
        const uint32_t pixel = ExpectedPixel(kind, x, y);
        if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
            row.push_back(static_cast<png_byte>(y * Width + x));
        } else if (IsGrey(kind) && kind.bitDepth < 8) {
            bits = bits << kind.bitDepth | (pixel & 0xFFu) >> (8 - kind.bitDepth);
            bitCount += kind.bitDepth;
        } else if (IsGrey(kind)) {
            sample(pixel & 0xFFu);
        } else {
            sample(pixel >> 16 & 0xFFu);
            sample(pixel >> 8 & 0xFFu);
            sample(pixel & 0xFFu);
        }
        if (kind.colorType & PNG_COLOR_MASK_ALPHA) sample(128);
    }
    if (bitCount > 0) {
        bits <<= (8 - bitCount % 8) % 8;
        for (int shift = ((bitCount + 7) / 8 - 1) * 8; shift >= 0; shift -= 8) {
            row.push_back(static_cast<png_byte>(bits >> shift));
        }
    }
    return row;
}

std::vector<unsigned char> Encode(const Kind& kind)
{
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "cannot write " << kind.name;
        return {};
    }
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, Width, Height, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < Width * Height; ++i) {
            const uint32_t pixel = ExpectedPixel(kind, i % Width, i / Width);
            palette.push_back({static_cast<png_byte>(pixel >> 16), static_cast<png_byte>(pixel >> 8),
                               static_cast<png_byte>(pixel)});
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    png_write_info(png, info);
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < Height; ++y) rows.push_back(Row(kind, y));
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PictureDecode, EveryKindOfPngDecodesToTheSamePixels)
{
    const Kind kinds[] = {
        {"RGB, 8 bits", PNG_COLOR_TYPE_RGB, 8, false},
        {"grey, 8 bits", PNG_COLOR_TYPE_GRAY, 8, false},
        {"RGB, 8 bits, interlaced", PNG_COLOR_TYPE_RGB, 8, true},
        {"RGB, 16 bits", PNG_COLOR_TYPE_RGB, 16, false},
        {"RGB and alpha", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false},
        {"grey, 2 bits", PNG_COLOR_TYPE_GRAY, 2, false},
        {"grey, 16 bits", PNG_COLOR_TYPE_GRAY, 16, false},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::vector<unsigned char> bytes = Encode(kind);
        std::string problem;
        SDL_Surface* surface = DecodePicture(bytes.data(), bytes.size(), &problem);
        ASSERT_NE(surface, nullptr) << problem;
        EXPECT_EQ(surface->w, Width);
        EXPECT_EQ(surface->h, Height);
        EXPECT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_XRGB8888));
        for (int y = 0; y < Height; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < Width; ++x) {
                EXPECT_EQ(row[x] & 0xFFFFFFu, ExpectedPixel(kind, x, y)) << "at " << x << "," << y;
            }
        }
        SDL_FreeSurface(surface);
    }
}

}  // namespace
