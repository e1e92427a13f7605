#include "letterbox.h"

#include <cstdint>

LetterboxArea LetterboxPlace(int areaWidth, int areaHeight, int canvasWidth, int canvasHeight)
{
    LetterboxArea picture{0, 0, areaWidth, areaHeight};
    if (areaWidth <= 0 || areaHeight <= 0 || canvasWidth <= 0 || canvasHeight <= 0) {
        return picture;
    }
    if (int64_t{areaWidth} * canvasHeight <= int64_t{areaHeight} * canvasWidth) {
        picture.height = static_cast<int>(int64_t{canvasHeight} * areaWidth / canvasWidth);  // bars above and below
        picture.y = (areaHeight - picture.height) / 2;
    } else {
        picture.width = static_cast<int>(int64_t{canvasWidth} * areaHeight / canvasHeight);  // bars left and right
        picture.x = (areaWidth - picture.width) / 2;
    }
    return picture;
}

bool LetterboxToCanvas(const LetterboxArea& picture, int canvasWidth, int canvasHeight, int x, int y, int* canvasX,
                       int* canvasY)
{
    // Rounded down by hand: SDL's own mapping truncates toward zero, which puts the bar's last
    // column and row on the canvas's first.
    if (picture.width <= 0 || picture.height <= 0 || x < picture.x || y < picture.y || x >= picture.x + picture.width ||
        y >= picture.y + picture.height) {
        return false;
    }
    *canvasX = static_cast<int>(int64_t{x - picture.x} * canvasWidth / picture.width);
    *canvasY = static_cast<int>(int64_t{y - picture.y} * canvasHeight / picture.height);
    return true;
}
