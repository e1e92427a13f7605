// Where the canvas lies in a window (or renderer output) of another shape: stretched as large
// as fits with its aspect ratio kept, centred between black bars. Presenting and the mouse
// share it, so a position maps back to the pixel drawn under it, and one in a bar to no pixel.
#pragma once

struct LetterboxArea {
    int x;
    int y;
    int width;
    int height;
};

// The whole area when any size is not positive.
LetterboxArea LetterboxPlace(int areaWidth, int areaHeight, int canvasWidth, int canvasHeight);
// A position in the area as a canvas pixel, rounded down; false when it lies outside the picture.
bool LetterboxToCanvas(const LetterboxArea& picture, int canvasWidth, int canvasHeight, int x, int y, int* canvasX,
                       int* canvasY);
