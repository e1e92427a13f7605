#include "icon.h"

#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "byte_file.h"
#include "canvas.h"

namespace {

// Shapes are drawn in a 640 x 640 design square. The smaller the icon, the wider the tower,
// the fewer its bands and the plainer the scene, so that 16 pixels still read as a lighthouse.
struct IconStyle {
    float towerBottomHalf;
    float towerTopHalf;
    int bands;
    bool waves;
};

IconStyle StyleFor(int size)
{
    if (size <= 16)
        return {110, 80, 3, false};
    if (size <= 32)
        return {90, 62, 3, false};
    if (size <= 48)
        return {78, 54, 5, true};
    return {70, 46, 5, true};
}

constexpr float Horizon = 440;
constexpr float TowerX = 330;
constexpr float TowerBase = 500;
constexpr float TowerTop = 215;

void PaintScene(Canvas& c, const IconStyle& style)
{
    // Night sky over a dark sea.
    const Rgb skyTop = Hex(0x0d1b3a), skyLow = Hex(0x3a5a8c);
    c.Shade(0, 0, 640, Horizon, [&](float, float y, Rgb& p) { p = Mix(skyTop, skyLow, y / Horizon); });
    c.Rect(0, Horizon, 640, 640, Hex(0x14304f));
    if (style.waves)
        for (int i = 0; i < 4; ++i) {
            float y = Horizon + 40 + i * 42;
            c.Line(60 + i * 35, y, 250 + i * 20, y, 9, Hex(0x4f7fa8), 0.8f);
        }

    // The beam, then the headland the tower stands on.
    const float lampY = TowerTop - 55;
    const Rgb light = Hex(0xfff1b0);
    c.Polygon({{TowerX, lampY - 12}, {0, lampY - 120}, {0, lampY + 70}}, light, 0.45f);
    c.Polygon({{TowerX, lampY - 12}, {640, lampY - 90}, {640, lampY + 50}}, light, 0.35f);
    c.Glow(TowerX, lampY, 190, Hex(0xffe9a0), 0.8f);
    c.Polygon({{140, 640}, {210, TowerBase - 30}, {460, TowerBase - 40}, {560, 640}}, Hex(0x2f3b2c));

    // Tapered tower in red and white bands, its right side in shade.
    const float height = TowerBase - TowerTop;
    for (int i = 0; i < style.bands; ++i) {
        float t0 = static_cast<float>(i) / style.bands, t1 = static_cast<float>(i + 1) / style.bands;
        float y0 = TowerBase - height * t0, y1 = TowerBase - height * t1;
        float h0 = style.towerBottomHalf + (style.towerTopHalf - style.towerBottomHalf) * t0;
        float h1 = style.towerBottomHalf + (style.towerTopHalf - style.towerBottomHalf) * t1;
        Rgb colour = Hex(i % 2 ? 0xf4f0e8 : 0xd0352b);
        c.Polygon({{TowerX - h0, y0}, {TowerX + h0, y0}, {TowerX + h1, y1}, {TowerX - h1, y1}}, colour);
        c.Polygon({{TowerX + h0 * 0.4f, y0}, {TowerX + h0, y0}, {TowerX + h1, y1}, {TowerX + h1 * 0.4f, y1}},
                  Scale(colour, 0.78f));
    }

    // Gallery, lit lamp room and cap.
    const float top = style.towerTopHalf;
    c.Rect(TowerX - top * 1.35f, TowerTop - 18, TowerX + top * 1.35f, TowerTop + 4, Hex(0x1c2026));
    c.Rect(TowerX - top * 0.9f, lampY - 40, TowerX + top * 0.9f, TowerTop - 18, light);
    c.Polygon({{TowerX - top * 1.2f, lampY - 38}, {TowerX, lampY - 100}, {TowerX + top * 1.2f, lampY - 38}},
              Hex(0x1c2026));
}

// Coverage of the rounded tile, the icon's alpha: 1 inside, 0 outside, antialiased at the edge.
Canvas TileMask(int size)
{
    Canvas mask(size, size);
    const float radius = 110;
    const Rgb opaque = {1, 1, 1};
    mask.Rect(radius, 0, 640 - radius, 640, opaque);
    mask.Rect(0, radius, 640, 640 - radius, opaque);
    for (float x : {radius, 640 - radius})
        for (float y : {radius, 640 - radius})
            mask.Circle(x, y, radius, opaque);
    return mask;
}

// The icon at one size as PNG bytes (8-bit RGBA).
std::vector<unsigned char> IconPng(int size)
{
    Canvas picture(size, size);
    PaintScene(picture, StyleFor(size));
    const Canvas mask = TileMask(size);
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            const Rgb& c = picture.At(x, y);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(mask.At(x, y).r);
        }

    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = size;
    image.height = size;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t length = 0;
    if (!png_image_write_to_memory(&image, nullptr, &length, 0, rgba.data(), 0, nullptr))
        return {};
    std::vector<unsigned char> png(length);
    if (!png_image_write_to_memory(&image, png.data(), &length, 0, rgba.data(), 0, nullptr))
        return {};
    png.resize(length);
    return png;
}

}  // namespace

bool WriteIcon(const std::filesystem::path& out)
{
    const std::filesystem::path folder = out / "icon";
    std::filesystem::create_directories(folder);
    constexpr int count = sizeof IconSizes / sizeof IconSizes[0];
    std::vector<unsigned char> images[count];
    for (int i = 0; i < count; ++i) {
        images[i] = IconPng(IconSizes[i]);
        if (images[i].empty() || !WriteBytes(folder / (std::to_string(IconSizes[i]) + ".png"), images[i])) {
            std::fprintf(stderr, "cannot write the %d-pixel icon\n", IconSizes[i]);
            return false;
        }
    }

    // The icon file: its header, one directory entry per image (a width or height of 256 is
    // written as 0), then the PNG images.
    std::vector<unsigned char> ico;
    PutLittleEndian(ico, 0, 2);
    PutLittleEndian(ico, 1, 2);
    PutLittleEndian(ico, count, 2);
    uint32_t offset = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const uint32_t side = IconSizes[i] >= 256 ? 0 : IconSizes[i];
        PutLittleEndian(ico, side, 1);
        PutLittleEndian(ico, side, 1);
        PutLittleEndian(ico, 0, 2);   // no palette, reserved
        PutLittleEndian(ico, 1, 2);   // planes
        PutLittleEndian(ico, 32, 2);  // bits per pixel
        PutLittleEndian(ico, static_cast<uint32_t>(images[i].size()), 4);
        PutLittleEndian(ico, offset, 4);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        ico.insert(ico.end(), image.begin(), image.end());
    if (!WriteBytes(folder / "marrowick.ico", ico)) {
        std::fprintf(stderr, "cannot write the icon file\n");
        return false;
    }
    return true;
}
