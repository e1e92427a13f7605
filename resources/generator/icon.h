// The program's icon: the lighthouse at night on a rounded tile, painted anew at each size so
// the small sizes keep a readable shape.
#pragma once

#include <filesystem>

// The sizes of the icon, in pixels; the icon file holds them in this order.
inline constexpr int IconSizes[] = {16, 32, 48, 256};

// Writes icon/<size>.png for every size and icon/marrowick.ico holding them all (each as a PNG
// image). Returns false when a file cannot be written.
bool WriteIcon(const std::filesystem::path& out);
