// The picture decoder's two roads: 8-bit RGB and grey rows (what the catalogue holds) are
// widened in place, every other kind of PNG is decoded to 8-bit RGB first. A small picture of
// odd width is written in each kind (png_kinds.h) and must decode to the same pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "picture_decode.h"
#include "png_kinds.h"

namespace {

constexpr int Width = 5;
constexpr int Height = 3;

TEST(PictureDecode, EveryKindOfPngDecodesToTheSamePixels)
{
    for (int k = 0; k < PngKindCount; ++k) {
        const PngKind& kind = PngKinds[k];
        SCOPED_TRACE(kind.name);
        const std::vector<unsigned char> bytes = EncodePng(kind, Width, Height);
        ASSERT_FALSE(bytes.empty()) << "cannot write it";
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
                EXPECT_EQ(row[x] & 0xFFFFFFu, PngKindPixel(kind, x, y)) << "at " << x << "," << y;
            }
        }
        SDL_FreeSurface(surface);
    }
}

}  // namespace
