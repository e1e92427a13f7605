// Reading the embedded resources as files: the chunks of a PNG or a RIFF WAVE, parsed here
// rather than trusted to the generator.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue.h"

struct Chunk {
    std::string tag;
    const unsigned char* data;
    uint32_t size;
};

inline uint32_t BigEndian32(const unsigned char* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

inline uint32_t LittleEndian32(const unsigned char* p)
{
    return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

inline uint16_t LittleEndian16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The chunks of a PNG in file order; empty when the signature is wrong or a chunk runs past
// the end.
inline std::vector<Chunk> PngChunks(const EmbeddedResource& resource)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<Chunk> chunks;
    if (resource.size < 8 || std::memcmp(resource.data, signature, 8) != 0)
        return chunks;
    for (uint32_t at = 8; at + 12 <= resource.size;) {
        uint32_t length = BigEndian32(resource.data + at);
        if (length > resource.size - at - 12)
            return {};
        chunks.push_back(
            {std::string(reinterpret_cast<const char*>(resource.data + at + 4), 4), resource.data + at + 8, length});
        at += 12 + length;
    }
    return chunks;
}

// The chunks inside a RIFF WAVE file in file order (after "RIFF", length, "WAVE"); empty when
// the header is wrong or a chunk runs past the end.
inline std::vector<Chunk> WaveChunks(const EmbeddedResource& resource)
{
    std::vector<Chunk> chunks;
    if (resource.size < 12 || std::memcmp(resource.data, "RIFF", 4) != 0 ||
        std::memcmp(resource.data + 8, "WAVE", 4) != 0)
        return chunks;
    for (uint32_t at = 12; at + 8 <= resource.size;) {
        uint32_t length = LittleEndian32(resource.data + at + 4);
        if (length > resource.size - at - 8)
            return {};
        chunks.push_back(
            {std::string(reinterpret_cast<const char*>(resource.data + at), 4), resource.data + at + 8, length});
        at += 8 + length + (length & 1);
    }
    return chunks;
}

inline std::vector<std::string> Tags(const std::vector<Chunk>& chunks)
{
    std::vector<std::string> tags;
    for (const Chunk& chunk : chunks)
        tags.push_back(chunk.tag);
    return tags;
}
