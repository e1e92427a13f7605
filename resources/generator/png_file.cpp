#include "png_file.h"

#include <libdeflate.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Rows carry either no filter at all, which decodes fastest, or per row the cheaper of Sub and
// Up by the usual sum of absolute residues. Both encodings are tried at a fast level and the
// smaller is compressed at the final level; the filtered one must save a real margin, since
// unfiltering costs the player decode time at every page turn.
constexpr int TrialLevel = 6;
constexpr int FinalLevel = 9;
constexpr double FilterMargin = 0.05;

enum RowFilter : unsigned char { FilterNone = 0, FilterSub = 1, FilterUp = 2 };

unsigned char ToByte(float v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Rec. 601 luma, so the monochrome look keeps the colour picture's brightness.
float Luma(const Rgb& c)
{
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// The picture's samples, row by row, without filter bytes.
Bytes Samples(const Canvas& picture, bool greyscale)
{
    Bytes samples;
    samples.reserve(static_cast<size_t>(picture.Width()) * picture.Height() * (greyscale ? 1 : 3));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb& c = picture.At(x, y);
            if (greyscale) {
                samples.push_back(ToByte(Luma(c)));
            } else {
                samples.push_back(ToByte(c.r));
                samples.push_back(ToByte(c.g));
                samples.push_back(ToByte(c.b));
            }
        }
    return samples;
}

long ResidueSum(const unsigned char* row, size_t length)
{
    long sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum += std::abs(static_cast<signed char>(row[i]));
    return sum;
}

// The filtered image data: each row behind its filter byte.
Bytes FilterRows(const Bytes& samples, size_t stride, int bytesPerPixel, bool subOrUp)
{
    const size_t height = samples.size() / stride;
    Bytes rows(height * (stride + 1));
    Bytes sub(stride), up(stride);
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* row = &samples[y * stride];
        unsigned char* out = &rows[y * (stride + 1)];
        if (!subOrUp) {
            out[0] = FilterNone;
            std::copy(row, row + stride, out + 1);
            continue;
        }
        for (size_t i = 0; i < stride; ++i) {
            sub[i] = static_cast<unsigned char>(row[i] - (i >= static_cast<size_t>(bytesPerPixel) ? row[i - bytesPerPixel] : 0));
            up[i] = static_cast<unsigned char>(row[i] - (y > 0 ? row[i - stride] : 0));
        }
        const bool useSub = ResidueSum(sub.data(), stride) <= ResidueSum(up.data(), stride);
        out[0] = useSub ? FilterSub : FilterUp;
        const Bytes& chosen = useSub ? sub : up;
        std::copy(chosen.begin(), chosen.end(), out + 1);
    }
    return rows;
}

Bytes Compress(const Bytes& data, int level)
{
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    if (!compressor)
        return {};
    Bytes stream(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
    stream.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), stream.data(), stream.size()));
    return stream;
}

size_t CompressedSize(const Bytes& data, int level)
{
    return Compress(data, level).size();
}

void PutBigEndian32(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(Bytes& out, const char* tag, const Bytes& body)
{
    PutBigEndian32(out, static_cast<uint32_t>(body.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), tag, tag + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian32(out, libdeflate_crc32(0, &out[typeAt], out.size() - typeAt));
}

}  // namespace

bool WritePng(const std::string& path, const Canvas& picture, bool greyscale, const std::string& title)
{
    const int bytesPerPixel = greyscale ? 1 : 3;
    const size_t stride = static_cast<size_t>(picture.Width()) * bytesPerPixel;
    const Bytes samples = Samples(picture, greyscale);
    const Bytes plain = FilterRows(samples, stride, bytesPerPixel, false);
    const Bytes filtered = FilterRows(samples, stride, bytesPerPixel, true);
    const bool useFilter =
        CompressedSize(filtered, TrialLevel) < (1 - FilterMargin) * CompressedSize(plain, TrialLevel);
    const Bytes imageData = Compress(useFilter ? filtered : plain, FinalLevel);
    if (imageData.empty())
        return false;

    Bytes header;
    PutBigEndian32(header, static_cast<uint32_t>(picture.Width()));
    PutBigEndian32(header, static_cast<uint32_t>(picture.Height()));
    header.insert(header.end(), {8, static_cast<unsigned char>(greyscale ? 0 : 2), 0, 0, 0});
    Bytes density;  // 96 dots per inch, in pixels per metre
    PutBigEndian32(density, 3780);
    PutBigEndian32(density, 3780);
    density.push_back(1);
    Bytes text{'T', 'i', 't', 'l', 'e', 0};
    text.insert(text.end(), title.begin(), title.end());

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "pHYs", density);
    PutChunk(file, "tEXt", text);
    PutChunk(file, "IDAT", imageData);
    PutChunk(file, "IEND", {});

    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written;
}
