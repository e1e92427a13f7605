// Writes a picture as an 8-bit PNG, truecolour or greyscale, with a pHYs chunk, a tEXt
// title and an iTXt description.
#pragma once

#include <string>

#include "canvas.h"

struct PngText {
    std::string title;        // tEXt "Title", Latin-1
    std::string description;  // iTXt "Description", UTF-8
};

// Returns false when the file cannot be written.
bool WritePng(const std::string& path, const Canvas& picture, bool greyscale, const PngText& text);
