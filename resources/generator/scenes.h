// The 68 pictures of the player: 0 the title picture, 1 to 67 the scenes of the six episodes.
#pragma once

#include <vector>

#include "canvas.h"
#include "lettering.h"

constexpr int PictureCount = 68;

// Paints picture p by day or by night, without its sound words.
void PaintPicture(Canvas& canvas, const LetteringFonts& fonts, int picture, bool night);

// The comic-style sound words of picture p, drawn over it when lettering is on.
std::vector<Lettering> SoundWords(int picture, bool night);
