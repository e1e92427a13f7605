// Where the canvas lies in a window of another shape: stretched as large as fits with its
// aspect ratio kept, centred between black bars. Presenting and the mouse share it, so a
// position maps back to the pixel drawn under it, and one in a bar to no pixel at all.
#include "layer_parts.h"

SDL_Rect PictureArea(int areaWidth, int areaHeight, int canvasWidth, int canvasHeight)
{
    if (areaWidth <= 0 || areaHeight <= 0 || canvasWidth <= 0 || canvasHeight <= 0) {
        return {0, 0, areaWidth, areaHeight};
    }
    SDL_Rect area{0, 0, areaWidth, areaHeight};
    if (int64_t{areaWidth} * canvasHeight <= int64_t{areaHeight} * canvasWidth) {
        area.h = static_cast<int>(int64_t{canvasHeight} * areaWidth / canvasWidth);  // bars above and below
        area.y = (areaHeight - area.h) / 2;
    } else {
        area.w = static_cast<int>(int64_t{canvasWidth} * areaHeight / canvasHeight);  // bars left and right
        area.x = (areaWidth - area.w) / 2;
    }
    return area;
}

bool AreaToCanvas(const SDL_Rect& area, int canvasWidth, int canvasHeight, int x, int y, int* canvasX, int* canvasY)
{
    // Mapped by hand, rounding down: SDL's own mapping truncates toward zero, which puts the
    // bar's last column and row on the canvas's first.
    if (area.w <= 0 || area.h <= 0 || x < area.x || y < area.y || x >= area.x + area.w || y >= area.y + area.h) {
        return false;
    }
    *canvasX = static_cast<int>(int64_t{x - area.x} * canvasWidth / area.w);
    *canvasY = static_cast<int>(int64_t{y - area.y} * canvasHeight / area.h);
    return true;
}
