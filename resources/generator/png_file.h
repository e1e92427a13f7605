// Writes a picture as an 8-bit PNG (png_encode.h), in the encoding chosen for it.
#pragma once

#include <string>

#include "canvas.h"

// Returns false when the file cannot be written. The title is Latin-1.
bool WritePng(const std::string& path, const Canvas& picture, bool greyscale, const std::string& title);
