// Text in the default font. The face is looked up by name through fontconfig together with
// the Japanese language, since a bare Japanese face name may be answered with a Latin face
// that has no Japanese glyphs; a face that cannot draw Japanese is never taken. Plain text
// (font type 0) is drawn without smoothing and without edge, opaque, with its top-left corner
// at the given position.
//
// Rendered texts are kept in a small cache keyed by text, colour and size, so that labels drawn
// every frame are rendered once.
#include "text.h"

#include <fontconfig/fontconfig.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "canvas_frames.h"
#include "canvas_surface.h"
#include "font_request.h"
#include "log.h"
#include "platform.h"

namespace {

constexpr int DefaultSize = 16;
constexpr int CacheSize = 64;
// Texts the player must be able to show: a kana and a full-width Latin letter.
constexpr FcChar32 RequiredCharacters[] = {0x3042, 0xFF25};

struct CachedText {
    std::string text;
    int color = 0;
    int size = 0;
    SDL_Surface* surface = nullptr;
    unsigned lastUse = 0;
};

std::string fontFile;  // empty while no fitting face is known
int fontIndex = 0;
int fontSize = DefaultSize;
TTF_Font* font = nullptr;
bool ttfStarted = false;
CachedText cache[CacheSize];
unsigned useCounter = 0;
// Loads fontconfig's configuration and caches, some milliseconds of start-up, while the display
// and the window open; the first font lookup waits for it.
std::thread fontconfigLoading;

void WaitForFontconfig()
{
    if (fontconfigLoading.joinable()) {
        fontconfigLoading.join();
    }
}

void ClearCache()
{
    for (CachedText& entry : cache) {
        SDL_FreeSurface(entry.surface);
        entry = CachedText{};
    }
}

bool CanDrawJapanese(FcPattern* match)
{
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) != FcResultMatch) {
        return false;
    }
    for (FcChar32 character : RequiredCharacters) {
        if (!FcCharSetHasChar(characters, character)) {
            return false;
        }
    }
    return true;
}

// The file of the best face for the family (none: any face) in Japanese, if it draws Japanese.
bool MatchFace(const char* family, std::string* file, int* index, std::string* name)
{
    FcPattern* pattern = FcPatternCreate();
    if (family && family[0]) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcLangSet* japanese = FcLangSetCreate();
    FcLangSetAdd(japanese, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, japanese);
    FcLangSetDestroy(japanese);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    FcChar8* path = nullptr;
    FcChar8* foundFamily = nullptr;
    if (match && CanDrawJapanese(match) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        *file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, index) != FcResultMatch) {
            *index = 0;
        }
        if (FcPatternGetString(match, FC_FAMILY, 0, &foundFamily) == FcResultMatch) {
            *name = reinterpret_cast<const char*>(foundFamily);
        }
        found = true;
    }
    if (match) {
        FcPatternDestroy(match);
    }
    return found;
}

void CloseFont()
{
    ClearCache();
    if (font) {
        TTF_CloseFont(font);
        font = nullptr;
    }
}

// The font is opened on first use, once both a face and the text engine are there.
TTF_Font* Font()
{
    if (font || !ttfStarted || fontFile.empty()) {
        return font;
    }
    font = TTF_OpenFontIndex(fontFile.c_str(), fontSize, fontIndex);
    if (!font) {
        LayerLog("Cannot open the font %s: %s; no text is drawn", fontFile.c_str(), TTF_GetError());
        fontFile.clear();
        return nullptr;
    }
    if (!TTF_GlyphIsProvided32(font, RequiredCharacters[0])) {
        LayerLog("The font %s has no Japanese glyphs; no text is drawn", fontFile.c_str());
        CloseFont();
        fontFile.clear();
    }
    return font;
}

SDL_Surface* Rendered(const char* text, int color)
{
    ++useCounter;
    CachedText* oldest = &cache[0];
    for (CachedText& entry : cache) {
        if (entry.surface && entry.color == color && entry.size == fontSize && entry.text == text) {
            entry.lastUse = useCounter;
            return entry.surface;
        }
        if (entry.lastUse < oldest->lastUse) {
            oldest = &entry;
        }
    }
    TTF_Font* face = Font();
    if (!face) {
        return nullptr;
    }
    const SDL_Color foreground{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                               static_cast<Uint8>(color), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Solid(face, text, foreground);
    if (!surface) {
        LayerLog("Cannot render a text: %s", TTF_GetError());
        return nullptr;
    }
    SDL_SetSurfaceRLE(surface, 1);  // the transparent background is skipped in runs
    SDL_FreeSurface(oldest->surface);
    *oldest = CachedText{text, color, fontSize, surface, useCounter};
    return surface;
}

// A rendered text: its background is transparent by its colour key, so it never covers.
void DrawRendered(const CanvasDrawing& drawing)
{
    SDL_Rect place{drawing.x1, drawing.y1, drawing.x2, drawing.y2};
    SDL_BlitSurface(static_cast<SDL_Surface*>(drawing.source), nullptr, LayerCanvas(), &place);
}

const CanvasSourceKind TextKind{CanvasKeepSurface, CanvasDropSurface, DrawRendered, false};

}  // namespace

void TextStart()
{
    if (TTF_Init() != 0) {
        LayerLog("Cannot start the text engine: %s; no text is drawn", TTF_GetError());
        return;
    }
    ttfStarted = true;
}

void TextLoadFontconfig()
{
    if (!fontconfigLoading.joinable()) {
        fontconfigLoading = std::thread([] { FcInit(); });
    }
}

void TextStop()
{
    WaitForFontconfig();
    CloseFont();
    if (ttfStarted) {
        TTF_Quit();
        ttfStarted = false;
    }
}

int TextFontSize()
{
    return fontSize;
}

int TextLineHeight()
{
    TTF_Font* face = Font();
    return face ? TTF_FontLineSkip(face) : 0;
}

int TextWidth(const char* utf8)
{
    TTF_Font* face = Font();
    int width = 0;
    if (!face || !utf8 || !utf8[0] || TTF_SizeUTF8(face, utf8, &width, nullptr) != 0) {
        return 0;
    }
    return width;
}

int PlatformSetFont(const char* face, int)
{
    WaitForFontconfig();
    CloseFont();
    fontFile.clear();
    std::string name;
    if (!MatchFace(face, &fontFile, &fontIndex, &name) && !MatchFace(nullptr, &fontFile, &fontIndex, &name)) {
        LayerLog("Font: no face for \"%s\" can draw Japanese; no text is drawn", face ? face : "");
        return -1;
    }
    // Font files are often links (for example to the system's chosen Japanese face): name both.
    char* resolved = realpath(fontFile.c_str(), nullptr);
    const std::string target = resolved && fontFile != resolved ? std::string(" -> ") + resolved : "";
    std::free(resolved);
    LayerLog("Font: %s, file %s%s, for \"%s\"", name.c_str(), fontFile.c_str(), target.c_str(), face ? face : "");
    return 0;
}

void TextSetSize(int size)
{
    fontSize = size;
    if (font && TTF_SetFontSize(font, size) != 0) {
        LayerLog("Cannot set the font size %d: %s", size, TTF_GetError());
        CloseFont();
    }
}

int PlatformDrawText(int x, int y, const char* text, int color, int)
{
    SDL_Surface* canvas = LayerCanvas();
    if (!canvas || !text || !text[0]) {
        return canvas ? 0 : -1;
    }
    SDL_Surface* surface = Rendered(text, color & 0xFFFFFF);
    if (!surface) {
        return -1;
    }
    CanvasDrawing drawing = CanvasSourceDrawing(&TextKind, surface, x, y, surface->w, surface->h, false);
    // Text ignores the blend in force: recorded without it, a line compares alike under any blend.
    drawing.blendMode = PlatformBlendNone;
    drawing.blendWeight = 255;
    CanvasSubmit(drawing);
    return 0;
}

// Two system libraries lose a little memory once per process with nothing of ours on hand to
// free: fontconfig 2.14 while it parses its configuration, and libdbus, which SDL's X11 video
// opens for the screensaver and input methods. LeakSanitizer is told so here, so that every
// program and test linking the layer stays clean.
#if defined(__SANITIZE_ADDRESS__)
#define MARROWICK_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARROWICK_LEAK_CHECKS 1
#endif
#endif
#ifdef MARROWICK_LEAK_CHECKS
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
