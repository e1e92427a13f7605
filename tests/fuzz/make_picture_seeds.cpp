// Writes the picture fuzzer's seeds of the PNG kinds the catalogue does not hold (palette,
// grey with alpha, RGBA, 16 bits, 1, 2 and 4-bit grey, interlaced), so that the decoder's
// conversion road is fuzzed as well as its fast one. Usage: make_picture_seeds <folder>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "png_kinds.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Odd sizes, so that every interlace pass and a partial last byte of packed grey occur.
    constexpr int Width = 13;
    constexpr int Height = 9;
    const PngKind kinds[] = {
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false},
        {"palette_interlaced", PNG_COLOR_TYPE_PALETTE, 8, true},
        {"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
        {"grey_alpha_16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
        {"rgba_16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
        {"rgb_16", PNG_COLOR_TYPE_RGB, 16, false},
        {"grey_16", PNG_COLOR_TYPE_GRAY, 16, false},
        {"grey_1", PNG_COLOR_TYPE_GRAY, 1, false},
        {"grey_2", PNG_COLOR_TYPE_GRAY, 2, false},
        {"grey_4", PNG_COLOR_TYPE_GRAY, 4, false},
        {"grey_4_interlaced", PNG_COLOR_TYPE_GRAY, 4, true},
        {"rgb_interlaced", PNG_COLOR_TYPE_RGB, 8, true},
    };
    for (const PngKind& kind : kinds) {
        const std::vector<unsigned char> bytes = EncodePng(kind, Width, Height);
        const std::string path = std::string(argv[1]) + "/kind_" + kind.name + ".png";
        FILE* file = bytes.empty() ? nullptr : std::fopen(path.c_str(), "wb");
        const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (file && std::fclose(file) != 0) {
            std::fprintf(stderr, "cannot close %s\n", path.c_str());
            return 1;
        }
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
