// Text in the default font, drawn with GDI straight onto the canvas's DIB section: plain text
// (font type 0), without smoothing and without edge, opaque, with its top-left corner at the
// given position. The face is asked for with the Japanese character set, so when it is missing
// Windows substitutes a face that has Japanese glyphs.
#include "text.h"
#include "windows_api.h"

#include "canvas.h"
#include "font_request.h"
#include "log.h"
#include "platform.h"
#include "utf16.h"
#include "window.h"

namespace {

constexpr int DefaultSize = 16;

constexpr wchar_t DefaultFace[] = L"ＭＳ ゴシック";

std::wstring face = DefaultFace;
int fontSize = DefaultSize;
HFONT font = nullptr;
HGDIOBJ previousFont = nullptr;
bool faceLogged = false;

void CloseFont()
{
    if (font) {
        SelectObject(LayerCanvasDC(), previousFont);
        DeleteObject(font);
        font = nullptr;
    }
}

// The font is made on first use, once the canvas is there.
bool SelectFont()
{
    HDC target = LayerCanvasDC();
    if (font || !target) {
        return font != nullptr;
    }
    // A negative height asks for the em square in pixels: the size the player asks for.
    font = CreateFontW(-fontSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, face.c_str());
    if (!font) {
        LayerLog("Cannot make the font (error %lu); no text is drawn", GetLastError());
        return false;
    }
    previousFont = SelectObject(target, font);
    SetBkMode(target, TRANSPARENT);
    SetTextAlign(target, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    if (!faceLogged) {
        wchar_t chosen[LF_FACESIZE] = {};
        GetTextFaceW(target, LF_FACESIZE, chosen);
        char chosenUtf8[4 * LF_FACESIZE] = {};
        WideCharToMultiByte(CP_UTF8, 0, chosen, -1, chosenUtf8, sizeof chosenUtf8, nullptr, nullptr);
        LayerLog("Font: %s at %d pixels", chosenUtf8, fontSize);
        faceLogged = true;
    }
    return true;
}

}  // namespace

void TextStart()
{
    faceLogged = false;
}

void TextStop()
{
    CloseFont();
}

int PlatformSetFont(const char* name, int)
{
    CloseFont();
    face = name && name[0] ? Utf16(name) : DefaultFace;
    faceLogged = false;
    return 0;
}

void TextSetSize(int size)
{
    if (size != fontSize) {
        CloseFont();
        fontSize = size;
    }
}

int PlatformDrawText(int x, int y, const char* text, int color, int)
{
    if (!CurrentCanvas()) {
        return -1;
    }
    if (!text || !text[0]) {
        return 0;
    }
    if (!SelectFont()) {
        return -1;
    }
    const std::wstring wide = Utf16(text);
    HDC target = LayerCanvasDC();
    SetTextColor(target, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
    const BOOL drawn = TextOutW(target, x, y, wide.c_str(), static_cast<int>(wide.size()));
    GdiFlush();  // the canvas's pixels are read and written directly next
    return drawn ? 0 : -1;
}
