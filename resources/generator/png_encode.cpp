/*
 * Turns 8-bit samples into a complete PNG file in memory. FilterRows puts a filter byte in front
 * of each row. Compress wraps the result in a zlib stream through libdeflate. EncodePng then
 * writes the signature and the IHDR, pHYs, tEXt, IDAT and IEND chunks through PutChunk.
 * ChooseEncoding runs FilterRows and Compress twice at the trial level to pick the filter, so a
 * caller that chooses an encoding and then encodes compresses the samples three times.
 */
#include "png_encode.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Filtering must shrink the trial stream by more than this fraction. With 5%, a plain stream of
// 100000 bytes keeps the rows unfiltered unless the filtered stream comes in under 95000.
constexpr double FilterMargin = 0.05;

enum RowFilter : unsigned char { FilterNone = 0, FilterSub = 1, FilterUp = 2 };

long ResidueSum(const unsigned char* row, size_t length)
{
    long sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum += std::abs(static_cast<signed char>(row[i]));
    return sum;
}

// The filtered image data: each row behind its filter byte.
PngBytes FilterRows(const PngBytes& samples, size_t stride, int bytesPerPixel, PngFilter filter)
{
    const size_t height = samples.size() / stride;
    PngBytes rows(height * (stride + 1));
    // sub and up are scratch rows reused for every row. Both are filled so the cheaper of the two
    // can be kept.
    PngBytes sub(stride), up(stride);
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* row = &samples[y * stride];
        unsigned char* out = &rows[y * (stride + 1)];
        // Unfiltered rows are copied behind filter byte 0 and skip the trial.
        if (filter == PngFilter::None) {
            out[0] = FilterNone;
            std::copy(row, row + stride, out + 1);
            continue;
        }
        for (size_t i = 0; i < stride; ++i) {
            // Sub subtracts the same channel of the pixel to the left, and 0 for the first pixel.
            // Unsigned wraparound turns 5 - 250 into 11, which the decoder undoes with the same
            // modulo-256 addition.
            sub[i] = static_cast<unsigned char>(row[i] -
                                                (i >= static_cast<size_t>(bytesPerPixel) ? row[i - bytesPerPixel] : 0));
            // Up subtracts the byte directly above. On the first row it subtracts 0, so that row
            // comes through unchanged.
            up[i] = static_cast<unsigned char>(row[i] - (y > 0 ? row[i - stride] : 0));
        }
        // Ties go to Sub. Example: a greyscale row 10, 12, 14 under an identical row gives Sub
        // residues 10, 2, 2 (sum 14) and Up residues 0, 0, 0 (sum 0), so Up is kept.
        const bool useSub = ResidueSum(sub.data(), stride) <= ResidueSum(up.data(), stride);
        out[0] = useSub ? FilterSub : FilterUp;
        const PngBytes& chosen = useSub ? sub : up;
        std::copy(chosen.begin(), chosen.end(), out + 1);
    }
    return rows;
}

PngBytes Compress(const PngBytes& data, int level)
{
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    if (!compressor)
        return {};
    // The buffer is sized to libdeflate's bound for this input, so the whole stream fits. It is
    // then cut to the number of bytes actually written.
    PngBytes stream(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
    stream.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), stream.data(), stream.size()));
    return stream;
}

void PutBigEndian32(PngBytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(PngBytes& out, const char* tag, const PngBytes& body)
{
    PutBigEndian32(out, static_cast<uint32_t>(body.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), tag, tag + 4);
    out.insert(out.end(), body.begin(), body.end());
    // The CRC covers the four type bytes and the body but not the length field; typeAt marks where
    // the type starts.
    PutBigEndian32(out, libdeflate_crc32(0, &out[typeAt], out.size() - typeAt));
}

}  // namespace

PngBytes EncodePng(const PngBytes& samples, int width, int height, bool greyscale, PngEncoding encoding,
                   const std::string& title)
{
    const int bytesPerPixel = greyscale ? 1 : 3;
    const PngBytes imageData =
        Compress(FilterRows(samples, static_cast<size_t>(width) * bytesPerPixel, bytesPerPixel, encoding.filter),
                 encoding.level);
    // An empty stream means the compressor could not be made. A height of zero or less also yields
    // no file.
    if (imageData.empty() || height <= 0)
        return {};

    PngBytes header;
    PutBigEndian32(header, static_cast<uint32_t>(width));
    PutBigEndian32(header, static_cast<uint32_t>(height));
    // Bit depth 8, colour type 0 for grey or 2 for RGB, then compression method, filter method and
    // interlace, all 0.
    header.insert(header.end(), {8, static_cast<unsigned char>(greyscale ? 0 : 2), 0, 0, 0});
    PngBytes density;  // 96 dots per inch, in pixels per metre
    PutBigEndian32(density, 3780);
    PutBigEndian32(density, 3780);
    density.push_back(1);
    // The text chunk is the keyword Title, a zero separator, then the title bytes as given.
    PngBytes text{'T', 'i', 't', 'l', 'e', 0};
    text.insert(text.end(), title.begin(), title.end());

    // The fixed eight-byte PNG signature comes before the first chunk.
    PngBytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "pHYs", density);
    PutChunk(file, "tEXt", text);
    PutChunk(file, "IDAT", imageData);
    PutChunk(file, "IEND", {});
    return file;
}

PngEncoding ChooseEncoding(const PngBytes& samples, int width, bool greyscale)
{
    const int bytesPerPixel = greyscale ? 1 : 3;
    const size_t stride = static_cast<size_t>(width) * bytesPerPixel;
    const size_t plain = Compress(FilterRows(samples, stride, bytesPerPixel, PngFilter::None), TrialLevel).size();
    const size_t filtered = Compress(FilterRows(samples, stride, bytesPerPixel, PngFilter::SubOrUp), TrialLevel).size();
    // Both sizes come from the trial level, and the final level is applied only to the encoding
    // chosen here.
    const bool useFilter = filtered < (1 - FilterMargin) * plain;
    return {useFilter ? PngFilter::SubOrUp : PngFilter::None, FinalLevel};
}
