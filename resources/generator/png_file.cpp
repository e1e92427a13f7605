#include "png_file.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

unsigned char ToByte(float v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Rec. 601 luma, so the monochrome look keeps the colour picture's brightness.
float Luma(const Rgb& c)
{
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace

bool WritePng(const std::string& path, const Canvas& picture, bool greyscale, const PngText& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    // Level 6 and the Up and Paeth filters: small files at a fraction of level 9's time, and
    // quick to decode.
    png_set_compression_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);

    const int width = picture.Width(), height = picture.Height();
    png_set_IHDR(png, info, width, height, 8, greyscale ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);  // 96 dots per inch
    png_text chunks[2] = {};
    chunks[0].compression = PNG_TEXT_COMPRESSION_NONE;
    chunks[0].key = const_cast<char*>("Title");
    chunks[0].text = const_cast<char*>(text.title.c_str());
    chunks[1].compression = PNG_ITXT_COMPRESSION_NONE;
    chunks[1].key = const_cast<char*>("Description");
    chunks[1].text = const_cast<char*>(text.description.c_str());
    chunks[1].lang = const_cast<char*>("ja");
    png_set_text(png, info, chunks, 2);
    png_write_info(png, info);

    const int channels = greyscale ? 1 : 3;
    std::vector<unsigned char> row(static_cast<size_t>(width) * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb& c = picture.At(x, y);
            if (greyscale) {
                row[x] = ToByte(Luma(c));
            } else {
                row[x * 3] = ToByte(c.r);
                row[x * 3 + 1] = ToByte(c.g);
                row[x * 3 + 2] = ToByte(c.b);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}
