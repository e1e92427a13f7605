// Checks on a PNG's chunk structure made before a decoder sees the bytes.
#pragma once

#include <cstddef>

// Whether every chunk up to IEND lies inside the data. A damaged length that claims more is
// refused here: a decoder could allocate that much before finding the data short.
bool PngChunksFitInside(const unsigned char* bytes, size_t size);

// Whether, in addition, every chunk's CRC-32 matches its type and data: damage anywhere is found
// whatever the decoder checks itself.
bool PngChunksIntact(const unsigned char* bytes, size_t size);
