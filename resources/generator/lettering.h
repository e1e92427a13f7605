// Words drawn into a picture with FreeType: the comic-style sound words and the title.
#pragma once

#include <string>

#include "canvas.h"

struct Lettering {
    std::string text;  // UTF-8
    float x, y;        // centre, design units
    float size;        // em size, design units
    float angle;       // degrees, counter-clockwise
    Rgb fill;
    Rgb outline;
    float outlineWidth;  // design units
};

class LetteringFonts {
public:
    // Finds the Japanese gothic face (and its proportional cut for Latin titles) through
    // fontconfig. Returns false, with the reason on stderr, when either is missing.
    bool Open();
    ~LetteringFonts();

    void Draw(Canvas& canvas, const Lettering& word, bool proportional = false) const;

private:
    void* library_ = nullptr;
    void* gothic_ = nullptr;
    void* proportional_ = nullptr;
};
