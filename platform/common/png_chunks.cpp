#include "png_chunks.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian(const unsigned char* bytes)
{
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

// The CRC-32 of PNG (and zlib), a byte at a time from a table of the 256 byte values.
constexpr std::array<uint32_t, 256> CrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

uint32_t Crc32(const unsigned char* bytes, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = CrcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Walks the chunks from the first to IEND; each must fit, and pass the CRC check when asked.
bool WalkChunks(const unsigned char* bytes, size_t size, bool checkCrc)
{
    if (!bytes)
        return false;
    for (size_t at = 8; at <= size && size - at >= 12;) {
        const size_t length = BigEndian(bytes + at);
        if (length > size - at - 12)
            return false;
        if (checkCrc && Crc32(bytes + at + 4, length + 4) != BigEndian(bytes + at + 8 + length))
            return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

bool PngChunksFitInside(const unsigned char* bytes, size_t size)
{
    return WalkChunks(bytes, size, false);
}

bool PngChunksIntact(const unsigned char* bytes, size_t size)
{
    return size >= 8 && std::memcmp(bytes, Signature, 8) == 0 && WalkChunks(bytes, size, true);
}
