// Writes a picture as an 8-bit PNG, truecolour or greyscale, non-interlaced, with a pHYs chunk
// and a tEXt title, compressed with libdeflate.
#pragma once

#include <string>

#include "canvas.h"

// Returns false when the file cannot be written. The title is Latin-1.
bool WritePng(const std::string& path, const Canvas& picture, bool greyscale, const std::string& title);
