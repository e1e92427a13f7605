// "Option.Dat" (or another file) in the working folder as bytes, for the options-file tests of both layers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Little-endian 32-bit fields, as the file holds them.
inline Bytes FileBytes(std::initializer_list<int32_t> fields)
{
    Bytes bytes;
    for (int32_t field : fields) {
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(field) >> (8 * b)));
    }
    return bytes;
}

inline const Bytes DefaultFile = FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 1000});

inline void WriteFile(const Bytes& bytes, const std::string& path = "Option.Dat")
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Null when there is no file.
inline std::optional<Bytes> ReadFile(const std::string& path = "Option.Dat")
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline Bytes Truncated(Bytes bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}
