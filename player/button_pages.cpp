// Coordinate scaling from the 640x480 layout, and the drawing of the button pages, their
// hover highlight and the automatic-turning speed line.
#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

constexpr int HalfTransparent = 128;
const char AutoSpeedFormat[] = "自動再生速度　%d";

// The options page opens with one pair of buttons per switch, in this order; each switch shows
// as the first button of its pair while 0, the second otherwise.
constexpr int SwitchPairCount = (AutoTurnButton + 1) / 2;
int8_t* const SwitchesByPair[SwitchPairCount] = {&LookSwitch, &StateSwitch, &TextOff, &LetteringOff,
                                                 &MusicOff,   &EffectsOff,  &AutoTurn};

// The button's box, scaled, half-transparent over what the target holds.
void DrawButtonBox(const MenuButton& button, int32_t color)
{
    PlatformSetBlend(PlatformBlendAlpha, HalfTransparent);
    PlatformDrawBox(ScaleCoord(button.left), ScaleCoord(button.top), ScaleCoord(button.right),
                    ScaleCoord(button.bottom), color, 1);
    PlatformSetBlend(PlatformBlendNone, 0);
}

}  // namespace

int32_t ScaleCoord(int32_t value)
{
    switch (Options.sizeMode) {
    case 1: return static_cast<int32_t>(int64_t{value} * 3 / 2);
    case 2: return static_cast<int32_t>(int64_t{value} * 2);
    default: return value;
    }
}

void SyncOptionButtons()
{
    if (Screen != TitleScreen)
        return;
    MenuButton* const options = ButtonPages[OptionsPage];
    for (int pair = 0; pair < SwitchPairCount; ++pair) {
        const bool set = *SwitchesByPair[pair] != 0;
        options[2 * pair].on = set ? 0 : 1;
        options[2 * pair + 1].on = set ? 1 : 0;
    }
}

void DrawButtonPage(int page)
{
    for (int i = 0; i < ButtonPageSize; ++i) {
        const MenuButton& button = ButtonPages[page][i];
        if (button.left == EndRecordLeft)
            return;
        const bool enabled = button.enabled == 1;
        const int32_t boxColor = !enabled ? PlatformColor(128, 128, 255) : (button.on != 0 ? ColorRed : ColorBlue);
        DrawButtonBox(button, boxColor);

        // The label is centred on the unscaled box at 8 pixels per Shift-JIS byte pair, then scaled.
        const int32_t x = button.left + (button.right - button.left) / 2 - 4 * ShiftJisLength(button.label);
        const int32_t y = button.top + 2;
        const int32_t labelColor = enabled && button.on != 0 ? ColorBlack : ColorWhite;
        PlatformDrawText(ScaleCoord(x), ScaleCoord(y), button.label, labelColor, 0);
    }
}

void DrawHoverHighlight(int page)
{
    if (HoverPage != page + 1 || HoverIndex < 0 || HoverIndex >= ButtonPageSize)
        return;
    const MenuButton& button = ButtonPages[page][HoverIndex];
    if (button.enabled != 1)
        return;
    DrawButtonBox(button, ColorRed);
}

void DrawAutoSpeed()
{
    PlatformDrawFormattedText(ScaleCoord(470), ScaleCoord(450), ColorBlack, AutoSpeedFormat, AutoInterval / 100);
}
