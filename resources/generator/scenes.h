// The 68 pictures of the player: 0 the title picture, 1 to 67 the scenes of the six episodes.
// Each picture is one entry, kept with its episode in pictures/.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "canvas.h"
#include "episode_ranges.h"
#include "lettering.h"
#include "scenery.h"

constexpr int PictureCount = LastPictureNumber + 1;

// The comic-style sound word of a picture, drawn over it when lettering is on. A word with an
// echo sounds twice: a second, smaller word leaning the other way at x 500 and the echo's height.
struct SoundWord {
    const char* text;
    float x, y, size, angle;
    uint32_t fill;
    float echoY = 0;
};

using Painter = void (*)(Scene& s, const LetteringFonts& fonts);

// One picture: the weather it is painted in, its sound word and its painter.
struct PictureEntry {
    Weather weather;
    SoundWord word;
    Painter paint;
};

constexpr int PicturesIn(int episode)
{
    return EpisodeRanges[episode].last - EpisodeRanges[episode].first + 1;
}

extern const PictureEntry TitleEntry;
extern const PictureEntry Episode0Pictures[];
extern const PictureEntry Episode1Pictures[];
extern const PictureEntry Episode2Pictures[];
extern const PictureEntry Episode3Pictures[];
extern const PictureEntry Episode4Pictures[];
extern const PictureEntry Episode5Pictures[];

// Paints picture p by day or by night, without its sound words.
void PaintPicture(Canvas& canvas, const LetteringFonts& fonts, int picture, bool night);

// The sound words of picture p, drawn over it when lettering is on.
std::vector<Lettering> SoundWords(int picture, bool night);
