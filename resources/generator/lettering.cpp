/*
 * Draws outlined, rotated words with FreeType using two faces found through fontconfig. Open must
 * succeed before Draw; the destructor releases whatever Open managed to load. For each word, Draw
 * sizes the face from the word's size times the canvas scale and makes a stroker. It then calls
 * DrawLayer twice, outline first and fill second. DrawLayer decodes the UTF-8 text, measures the
 * total advance to centre the word, rotates each glyph about that centre, renders it to a grey
 * bitmap and blends its coverage onto the canvas.
 */
#include "lettering.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Applies config substitution and defaults before matching, and returns an empty string when no
// match has a file. The path is copied before the match is destroyed, because file points into it.
std::string FindFontFile(const char* pattern)
{
    std::string path;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (found)
        FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return path;
}

std::vector<char32_t> DecodeUtf8(const std::string& text)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The length comes from the lead byte alone. For E3 81 82: E3 & 0x0f = 3, then (3 << 6) |
        // 1 = 0xC1, then (0xC1 << 6) | 2 = 0x3042. A sequence cut short at the end keeps the bits
        // it has.
        int length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x3f >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (text[i + k] & 0x3f);
        out.push_back(code);
        i += length;
    }
    return out;
}

// Renders the glyphs of one word, stroked (outline) or plain (fill), and blends them.
void DrawLayer(Canvas& canvas, FT_Face face, FT_Stroker stroker, const Lettering& word, bool outline)
{
    const float scale = canvas.Scale();
    // The rotation is built as a 16.16 fixed-point matrix, as FT_Glyph_Transform expects.
    const float radians = word.angle * 3.14159265f / 180;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    FT_Matrix rotation = {static_cast<FT_Fixed>(cosA * 65536), static_cast<FT_Fixed>(-sinA * 65536),
                          static_cast<FT_Fixed>(sinA * 65536), static_cast<FT_Fixed>(cosA * 65536)};
    std::vector<char32_t> codes = DecodeUtf8(word.text);

    // First pass: sum the 26.6 advances, divided by 64 to get pixels, so the pen can start at
    // minus half the width.
    float total = 0;
    for (char32_t code : codes)
        if (FT_Load_Char(face, code, FT_LOAD_NO_BITMAP) == 0)
            total += face->glyph->advance.x / 64.0f;

    // The pen runs along the rotated baseline; the word is centred on (x, y).
    float pen = -total / 2;
    // The baseline is dropped by 0.36 em so the letters look centred on (x, y); this offset is
    // rotated along with the word.
    const float baselineDrop = word.size * scale * 0.36f;
    for (char32_t code : codes) {
        if (FT_Load_Char(face, code, FT_LOAD_NO_BITMAP) != 0)
            continue;
        float advance = face->glyph->advance.x / 64.0f;
        FT_Glyph glyph;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0)
            continue;
        // The stroked border replaces the glyph, and the original glyph is freed (destroy = 1).
        if (outline)
            FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        // Canvas y grows downwards, FreeType's upwards.
        float ox = word.x * scale + pen * cosA + baselineDrop * sinA;
        float oy = word.y * scale - pen * sinA + baselineDrop * cosA;
        // The origin is given in 26.6 units, with y negated into FreeType's upward axis.
        FT_Vector origin = {static_cast<FT_Pos>(std::lround(ox * 64)), static_cast<FT_Pos>(std::lround(-oy * 64))};
        FT_Glyph_Transform(glyph, &rotation, &origin);
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
            const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
            // The bitmap's top is a distance upward; because y was negated, −top is the canvas
            // row.
            int left = bitmapGlyph->left, top = -bitmapGlyph->top;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                int py = top + static_cast<int>(row);
                if (py < 0 || py >= canvas.Height())
                    continue;
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    int px = left + static_cast<int>(column);
                    unsigned char coverage = bitmap.buffer[row * bitmap.pitch + column];
                    // Pixels that fall off the canvas, or have no coverage, are skipped one by
                    // one.
                    if (px >= 0 && px < canvas.Width() && coverage)
                        canvas.BlendPixel(px, py, outline ? word.outline : word.fill, coverage / 255.0f);
                }
            }
        }
        // This frees whichever glyph is now held: the stroked copy or the bitmap that replaced it.
        FT_Done_Glyph(glyph);
        pen += advance;
    }
}

}  // namespace

bool LetteringFonts::Open()
{
    FT_Library library;
    // library_ is stored before the faces are opened, so the destructor still frees it when a face
    // fails and Open returns false.
    if (!FcInit() || FT_Init_FreeType(&library) != 0)
        return false;
    library_ = library;
    const char* patterns[2] = {"IPAGothic:lang=ja", "IPAPGothic:lang=ja"};
    void** faces[2] = {&gothic_, &proportional_};
    for (int i = 0; i < 2; ++i) {
        std::string path = FindFontFile(patterns[i]);
        FT_Face face;
        if (path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            std::fprintf(stderr, "no font for %s\n", patterns[i]);
            return false;
        }
        *faces[i] = face;
    }
    return true;
}

LetteringFonts::~LetteringFonts()
{
    // Faces are released before the library that owns them.
    if (gothic_)
        FT_Done_Face(static_cast<FT_Face>(gothic_));
    if (proportional_)
        FT_Done_Face(static_cast<FT_Face>(proportional_));
    if (library_)
        FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void LetteringFonts::Draw(Canvas& canvas, const Lettering& word, bool proportional) const
{
    FT_Face face = static_cast<FT_Face>(proportional ? proportional_ : gothic_);
    // At 72 dpi one point is one pixel, so size 40 at scale 1.5 gives a 60-pixel em.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(word.size * canvas.Scale() * 64), 72, 72);
    FT_Stroker stroker;
    FT_Stroker_New(static_cast<FT_Library>(library_), &stroker);
    // The stroke radius is the outline width scaled to pixels, with round caps and joins.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(word.outlineWidth * canvas.Scale() * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The fill is drawn over the outline, so the outline shows only around the letters.
    DrawLayer(canvas, face, stroker, word, true);
    DrawLayer(canvas, face, stroker, word, false);
    FT_Stroker_Done(stroker);
}
