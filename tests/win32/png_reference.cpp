// A build tool of the Linux host: decodes a PNG with libpng and writes what the Windows tests
// compare their own decoding with, plus three damaged copies of the file:
//   png_reference <picture.png> <reference.h> <flipped.png> <cut.png> <short_idat.png>
// flipped: one byte of the image data changed (its chunk's CRC no longer matches);
// cut: the file's second half gone; short_idat: the first image-data chunk cut to half its
// length with its length and CRC made right again, so only the decoder can find the damage.
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "pixel_hash.h"

namespace {

using Bytes = std::vector<unsigned char>;

uint32_t BigEndian(const unsigned char* at)
{
    return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
}

void PutBigEndian(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

bool Write(const char* path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The offset of the first IDAT chunk's length field.
size_t FirstImageData(const Bytes& bytes)
{
    for (size_t at = 8; at + 12 <= bytes.size(); at += 12 + BigEndian(&bytes[at]))
        if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0)
            return at;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s picture.png reference.h flipped.png cut.png short_idat.png\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), {});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.message);
        return 1;
    }
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB words on a little-endian machine
    std::vector<uint32_t> pixels(size_t{image.width} * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.message);
        return 1;
    }
    uint64_t hash = PixelHashStart;
    for (uint32_t pixel : pixels)
        hash = HashPixel(hash, pixel);
    FILE* header = std::fopen(argv[2], "w");
    if (!header)
        return 1;
    std::fprintf(header,
                 "// Written by png_reference from %s with libpng.\n#pragma once\n#include <cstdint>\n"
                 "constexpr int ReferenceWidth = %u;\nconstexpr int ReferenceHeight = %u;\n"
                 "constexpr uint64_t ReferenceHash = 0x%016llXull;\n"
                 "constexpr uint32_t ReferenceCorners[4] = {0x%06X, 0x%06X, 0x%06X, 0x%06X};\n",
                 argv[1], image.width, image.height, static_cast<unsigned long long>(hash), pixels.front() & 0xFFFFFFu,
                 pixels[image.width - 1] & 0xFFFFFFu, pixels[pixels.size() - image.width] & 0xFFFFFFu,
                 pixels.back() & 0xFFFFFFu);
    std::fclose(header);

    const size_t imageData = FirstImageData(file);
    const uint32_t length = imageData ? BigEndian(&file[imageData]) : 0;
    if (length < 16) {
        std::fprintf(stderr, "%s: no image data to damage\n", argv[1]);
        return 1;
    }
    Bytes flipped = file;
    flipped[imageData + 8 + length / 2] ^= 0x10;
    const Bytes cut(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    Bytes shortData(file.begin(), file.begin() + static_cast<long>(imageData + 8 + length / 2));
    PutBigEndian(&shortData[imageData], length / 2);
    const uLong crc = crc32(0, &shortData[imageData + 4], length / 2 + 4);
    shortData.resize(shortData.size() + 4);
    PutBigEndian(&shortData[shortData.size() - 4], static_cast<uint32_t>(crc));
    static const unsigned char End[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    shortData.insert(shortData.end(), End, End + 12);
    return Write(argv[3], flipped) && Write(argv[4], cut) && Write(argv[5], shortData) ? 0 : 1;
}
