// Small PNG pictures of every colour type, bit depth and interlacing, written with libpng, with
// the pixels each must decode to. Used by the decoder's tests and to seed its fuzzer.
#pragma once

#include <cstdint>
#include <vector>

struct PngKind {
    const char* name;  // also a file name
    int colorType;
    int bitDepth;  // 1, 2 and 4 for grey only; the palette is 8-bit
    bool interlaced;
};

// Every colour type, bit depth and interlacing the decoder must take, each once.
extern const PngKind PngKinds[];
extern const int PngKindCount;

// Greys of four levels (which two bits can hold; black and white for one bit), or colours
// whose three channels all differ.
uint32_t PngKindPixel(const PngKind& kind, int x, int y);

// The picture in the kind's layout (alpha, where there is one, is half); empty if libpng
// refused it. A palette picture holds at most 256 pixels.
std::vector<unsigned char> EncodePng(const PngKind& kind, int width, int height);
