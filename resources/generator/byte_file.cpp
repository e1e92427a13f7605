/*
 * Writes numbers as little-endian bytes, and writes a byte vector to a file in one call.
 */
#include "byte_file.h"

#include <cstdio>

void PutLittleEndian(std::vector<unsigned char>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // A failed close also counts as failure, because buffered bytes are flushed there.
    return std::fclose(file) == 0 && written;
}
