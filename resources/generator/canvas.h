// A floating-point RGB raster that scenes are painted on. Every drawing call takes
// coordinates in design units (640 x 480 for the whole picture), so one scene description
// paints the same picture at each of the three drawing sizes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scale(Rgb c, float k)
{
    return {c.r * k, c.g * k, c.b * k};
}

// 0xRRGGBB to a colour.
inline Rgb Hex(uint32_t rgb)
{
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f};
}

// A channel of 0..1 as an 8-bit sample, rounded.
inline unsigned char ToByte(float v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct Point {
    float x, y;
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels per design unit: 1, 1.5 or 2.
    float Scale() const { return scale_; }
    Rgb& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgb& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Calls shade(x, y, pixel) for every pixel whose centre lies in the design rectangle
    // [x0, x1) x [y0, y1), with the centre in design units.
    template <class Shader>
    void Shade(float x0, float y0, float x1, float y1, Shader shade)
    {
        int px0 = std::max(0, static_cast<int>(x0 * scale_));
        int py0 = std::max(0, static_cast<int>(y0 * scale_));
        int px1 = std::min(width_, static_cast<int>(x1 * scale_ + 1));
        int py1 = std::min(height_, static_cast<int>(y1 * scale_ + 1));
        for (int py = py0; py < py1; ++py) {
            float y = (py + 0.5f) / scale_;
            for (int px = px0; px < px1; ++px)
                shade((px + 0.5f) / scale_, y, At(px, py));
        }
    }
    template <class Shader>
    void ShadeAll(Shader shade)
    {
        Shade(0, 0, 640, 480, shade);
    }

    // Antialiased filled shapes, blended over the picture with the given opacity.
    void Polygon(const std::vector<Point>& points, Rgb colour, float opacity = 1);
    // The same with a colour for each point (in design units) inside, for textured shapes.
    void Polygon(const std::vector<Point>& points, const std::function<Rgb(float x, float y)>& paint,
                 float opacity = 1);
    void Rect(float x0, float y0, float x1, float y1, Rgb colour, float opacity = 1);
    void Ellipse(float cx, float cy, float rx, float ry, Rgb colour, float opacity = 1);
    void Circle(float cx, float cy, float r, Rgb colour, float opacity = 1) { Ellipse(cx, cy, r, r, colour, opacity); }
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgb colour, float opacity = 1);
    // A soft light that fades to nothing at radius r, added over the picture.
    void Glow(float cx, float cy, float r, Rgb colour, float strength);

    // Blends colour over one pixel with a coverage of 0..1.
    void BlendPixel(int px, int py, Rgb colour, float coverage)
    {
        Rgb& p = At(px, py);
        p = Mix(p, colour, coverage);
    }

private:
    // Fills the polygon's coverage (nonzero rule) row by row and hands each covered pixel
    // with its coverage to blend(px, py, coverage).
    template <class Blend>
    void Rasterise(const std::vector<Point>& points, Blend blend);

    int width_;
    int height_;
    float scale_;
    std::vector<Rgb> pixels_;
};
