// The half-transparent text box and the lines of the page shown.
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

struct BoxGeometry {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t inset;
};

// By window-size mode; any other mode uses the first row.
constexpr BoxGeometry BoxBySizeMode[3] = {
    {80, 352, 480, 116, 3},
    {120, 528, 720, 174, 4},
    {160, 704, 960, 232, 6},
};
constexpr int32_t FirstLineTop = 362;
constexpr int32_t LineStep = 20;
constexpr int32_t LineLeft = 90;
constexpr int HalfTransparent = 128;

// Only size modes 1 and 2 select their own row; every other value, including out-of-range ones,
// falls back to row 0, so the table index stays within 0..2.
const BoxGeometry& Geometry()
{
    const int32_t mode = Options.sizeMode;
    return BoxBySizeMode[mode == 1 || mode == 2 ? mode : 0];
}

}  // namespace

void DrawTextBox()
{
    const BoxGeometry& box = Geometry();
    const int32_t right = box.left + box.width;
    const int32_t bottom = box.top + box.height;
    // Both boxes are drawn half transparent: the white box, then the black one inset from it,
    // leaving a white rim. In mode 0 the outer box spans 80..560 by 352..468 and the inner one
    // 83..557 by 355..465.
    PlatformSetBlend(PlatformBlendAlpha, HalfTransparent);
    PlatformDrawBox(box.left, box.top, right, bottom, ColorWhite, 1);
    PlatformDrawBox(box.left + box.inset, box.top + box.inset, right - box.inset, bottom - box.inset, ColorBlack, 1);
    // Rounded-looking corners: the outermost corner pixels darkened, the ones three in lightened.
    PlatformDrawPixel(box.left, box.top, ColorBlack);
    PlatformDrawPixel(right - 1, box.top, ColorBlack);
    PlatformDrawPixel(box.left, bottom - 1, ColorBlack);
    PlatformDrawPixel(right - 1, bottom - 1, ColorBlack);
    PlatformDrawPixel(box.left + 3, box.top + 3, ColorWhite);
    PlatformDrawPixel(right - 4, box.top + 3, ColorWhite);
    PlatformDrawPixel(box.left + 3, bottom - 4, ColorWhite);
    PlatformDrawPixel(right - 4, bottom - 4, ColorWhite);
    // Blending is switched off again so that later drawing is opaque.
    PlatformSetBlend(PlatformBlendNone, 0);
}

void DrawPageText()
{
    // The box is drawn first so the lines lie on top of it.
    DrawTextBox();
    const int32_t first = PageFirstLine[CurrentPage];
    const int32_t count = PageLineCount[CurrentPage];
    // Lines are laid out in first-size coordinates and passed through ScaleCoord. Line i starts at
    // ScriptLines[first + i] and sits at y = 362 + 20i, so the third line (i = 2) is at 402 before
    // scaling.
    for (int32_t i = 0; i < count; ++i) {
        PlatformDrawText(ScaleCoord(LineLeft), ScaleCoord(FirstLineTop + LineStep * i), ScriptLines[first + i],
                         ColorWhite, 0);
    }
}
