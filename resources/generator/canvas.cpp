/*
 * Polygon, Rect and Line all go through Rasterise, a scanline filler that samples four sub-rows
 * per pixel row, sums their coverage per column and passes it to a blend callback. Ellipse and
 * Glow instead visit pixels through Shade and compute a distance for each one. Every call takes
 * design units and multiplies them by scale_ to get pixels.
 */
#include "canvas.h"

#include <cmath>

// scale_ is width / 640, so a canvas 960 pixels wide draws at 1.5 pixels per unit; all pixels
// start as black because Rgb defaults to zero.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), scale_(width / 640.0f), pixels_(static_cast<size_t>(width) * height)
{
}

template <class Blend>
void Canvas::Rasterise(const std::vector<Point>& points, Blend blend)
{
    // Each of the four sub-rows adds at most 1/4 to a pixel's coverage, so a fully covered pixel
    // reaches exactly 1.
    constexpr int SubRows = 4;
    if (points.size() < 3)
        return;
    float top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    int py0 = std::max(0, static_cast<int>(std::floor(top * scale_)));
    int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom * scale_)));
    // There are width_ + 2 slots because a span end clamped to width_ writes coverage[width_], one
    // past the last column.
    std::vector<float> coverage(width_ + 2, 0.0f);
    struct Crossing {
        float x;
        int winding;
    };
    std::vector<Crossing> crossings;
    for (int py = py0; py <= py1; ++py) {
        // left and right record the columns touched in this row, so only those are flushed and
        // reset afterwards.
        int left = width_, right = -1;
        for (int sub = 0; sub < SubRows; ++sub) {
            float y = py + (sub + 0.5f) / SubRows;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                Point a = points[i], b = points[(i + 1) % points.size()];
                float ay = a.y * scale_, by = b.y * scale_;
                // An edge counts only when it straddles the sample line. The half-open test counts
                // a vertex lying exactly on the line once and never counts horizontal edges.
                if ((ay <= y) == (by <= y))
                    continue;
                float t = (y - ay) / (by - ay);
                // The sign records the edge's direction (+1 when y grows along it), which is what
                // the nonzero rule sums.
                crossings.push_back({(a.x + (b.x - a.x) * t) * scale_, ay < by ? 1 : -1});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            // Nonzero rule: the span between crossing i and crossing i + 1 is filled when the
            // running winding after crossing i is not zero.
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                if (winding == 0)
                    continue;
                float xa = std::clamp(crossings[i].x, 0.0f, static_cast<float>(width_));
                float xb = std::clamp(crossings[i + 1].x, 0.0f, static_cast<float>(width_));
                if (!(xb > xa))  // also skips crossings that are not numbers
                    continue;
                int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                // Example: xa = 2.25 and xb = 4.5 give column 2 a coverage of 0.75/4, column 3 a
                // full 1/4 and column 4 0.5/4.
                if (ia == ib) {
                    coverage[ia] += (xb - xa) / SubRows;
                } else {
                    coverage[ia] += (ia + 1 - xa) / SubRows;
                    for (int x = ia + 1; x < ib; ++x)
                        coverage[x] += 1.0f / SubRows;
                    coverage[ib] += (xb - ib) / SubRows;
                }
                left = std::min(left, ia);
                right = std::max(right, ib);
            }
        }
        // Overlapping spans can sum above 1, hence the clamp; each slot is zeroed once flushed so
        // the next row starts clean.
        for (int x = left; x <= right && x < width_; ++x) {
            if (coverage[x] > 0)
                blend(x, py, std::min(coverage[x], 1.0f));
            coverage[x] = 0;
        }
        // The spare slots past the last column are cleared only when a span reached the right
        // edge.
        if (right >= width_)
            coverage[width_] = coverage[width_ + 1] = 0;
    }
}

void Canvas::Polygon(const std::vector<Point>& points, Rgb colour, float opacity)
{
    // Opacity scales the coverage, so a half-covered edge pixel at opacity 0.5 is blended by 0.25.
    Rasterise(points, [&](int px, int py, float c) { BlendPixel(px, py, colour, c * opacity); });
}

void Canvas::Polygon(const std::vector<Point>& points, const std::function<Rgb(float x, float y)>& paint, float opacity)
{
    Rasterise(points, [&](int px, int py, float c) {
        // paint receives the pixel centre converted back to design units.
        BlendPixel(px, py, paint((px + 0.5f) / scale_, (py + 0.5f) / scale_), c * opacity);
    });
}

void Canvas::Rect(float x0, float y0, float x1, float y1, Rgb colour, float opacity)
{
    Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, colour, opacity);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb colour, float opacity)
{
    if (rx <= 0 || ry <= 0)
        return;
    // The normalised distance from the ellipse edge is turned into pixels using the smaller
    // radius. Coverage 0.5 − distance gives an edge about one pixel wide: a centre lying on the
    // ellipse gets 0.5. The shaded rectangle is one unit larger so these edge pixels are visited.
    float pixelRadius = std::min(rx, ry) * scale_;
    Shade(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1, [&](float x, float y, Rgb& p) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        float distance = (std::sqrt(dx * dx + dy * dy) - 1) * pixelRadius;
        float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
        if (coverage > 0)
            p = Mix(p, colour, coverage * opacity);
    });
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Rgb colour, float opacity)
{
    float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0)
        return;
    // (nx, ny) is the unit normal scaled to half the thickness. For a horizontal line with dx = 10
    // and thickness 4, it is (0, 2), and the quad covers y0 − 2 to y0 + 2.
    float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, colour, opacity);
}

void Canvas::Glow(float cx, float cy, float r, Rgb colour, float strength)
{
    Shade(cx - r, cy - r, cx + r, cy + r, [&](float x, float y, Rgb& p) {
        float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r;
        if (d >= 1)
            return;
        // The light falls off as (1 − d)²: at half the radius with strength 0.8, k = 0.2. Each
        // channel moves toward 1 by colour × k, so channels within 0..1 never pass 1.
        float k = (1 - d) * (1 - d) * strength;
        p = {p.r + (1 - p.r) * colour.r * k, p.g + (1 - p.g) * colour.g * k, p.b + (1 - p.b) * colour.b * k};
    });
}
