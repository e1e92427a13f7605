// Writes the picture fuzzer's seeds of every PNG kind, most of which the catalogue does not
// hold (palette, grey with alpha, RGBA, 16 bits, 1, 2 and 4-bit grey, interlaced), so that the
// decoder's conversion road is fuzzed as well as its fast one. Usage: make_picture_seeds <folder>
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
    for (int k = 0; k < PngKindCount; ++k) {
        const PngKind& kind = PngKinds[k];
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
