// PNG bytes to a surface in the canvas format; used by the picture loader, its tests and its
// fuzz target.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

// Returns a new SDL_PIXELFORMAT_XRGB8888 surface, or null when the bytes are not a PNG that
// decodes completely; then `problem`, when given, says why.
SDL_Surface* DecodePicture(const unsigned char* bytes, size_t size, std::string* problem = nullptr);
