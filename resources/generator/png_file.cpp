/*
 * Flattens a Canvas into row-major 8-bit samples, either RGB or a single luma byte per pixel. It
 * has png_encode choose a filter for those samples and encode them, then writes the bytes to the
 * path.
 */
#include "png_file.h"

#include "byte_file.h"
#include "png_encode.h"

namespace {

// Rec. 601 luma, so the monochrome look keeps the colour picture's brightness.
float Luma(const Rgb& c)
{
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// The picture's samples, row by row.
PngBytes Samples(const Canvas& picture, bool greyscale)
{
    PngBytes samples;
    // The reserve matches the final size exactly: width times height times 1 or 3 bytes.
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

}  // namespace

bool WritePng(const std::string& path, const Canvas& picture, bool greyscale, const std::string& title)
{
    const int width = picture.Width(), height = picture.Height();
    const PngBytes samples = Samples(picture, greyscale);
    // The same samples feed both the encoding trial and the final encode.
    const PngBytes file =
        EncodePng(samples, width, height, greyscale, ChooseEncoding(samples, width, greyscale), title);
    // An empty result means encoding failed; nothing is written in that case.
    if (file.empty())
        return false;
    return WriteBytes(path, file);
}
