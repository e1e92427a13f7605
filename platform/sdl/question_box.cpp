// The yes/no question box, drawn in the player's own window over what it shows. It is modal:
// it runs its own event loop until it is answered, and no frame of the player runs meanwhile.
//
// Yes ("はい", the default, with a thicker border) answers on Enter, keypad Enter or Y, and on a
// click (press and release) on it; No ("いいえ") on Escape or N, a click on it, or the window
// being closed, which still ends the program at the next PlatformProcessMessages.
#include "question_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas.h"
#include "canvas_frames.h"
#include "canvas_surface.h"
#include "input.h"
#include "joystick.h"
#include "log.h"
#include "platform.h"
#include "text.h"
#include "window.h"

namespace {

// Layout and drawing both split the text through SplitLines, so the box's height and width count
// the same sixteen lines at most.
constexpr int MaxLines = 16;  // lines past these are not shown
constexpr char YesLabel[] = "はい";
constexpr char NoLabel[] = "いいえ";

// Colours are 0xRRGGBB values handed unchanged to PlatformDrawBox and PlatformDrawText.
constexpr int PanelColor = 0xF0F0F0;
constexpr int PanelBorderColor = 0x606060;
constexpr int TitleBarColor = 0x2B579A;
constexpr int TitleTextColor = 0xFFFFFF;
constexpr int TextColor = 0x000000;
constexpr int IconColor = 0x2B579A;
constexpr int IconMarkColor = 0xFFFFFF;
constexpr int ButtonColor = 0xE1E1E1;
constexpr int ButtonPressedColor = 0xCCE4F7;
constexpr int ButtonBorderColor = 0xADADAD;
constexpr int DefaultButtonBorderColor = 0x0078D7;

// None serves twice: as "no answer yet" for the loop and as "no button under the mouse" for the
// armed press.
enum class Choice { None, Yes, No };

// Splits at each '\n' into at most MaxLines pieces and returns how many were filled; the count is
// at least one. Empty text gives one empty line, and a trailing newline gives an empty last line:
// "a\nb\n" yields "a", "b", "" and 3. Text must not be null.
int SplitLines(const char* text, std::string lines[MaxLines])
{
    int count = 0;
    const char* start = text;
    while (count < MaxLines) {
        const char* end = start;
        while (*end && *end != '\n') {
            ++end;
        }
        lines[count++].assign(start, end);
        if (!*end) {
            break;
        }
        start = end + 1;
    }
    return count;
}

// Passes the rectangle as corners (x, y, x+w, y+h); only the last argument, 1 here and 0 in
// Outline, tells the two apart.
void Fill(const SDL_Rect& area, int color)
{
    PlatformDrawBox(area.x, area.y, area.x + area.w, area.y + area.h, color, 1);
}

void Outline(const SDL_Rect& area, int color)
{
    PlatformDrawBox(area.x, area.y, area.x + area.w, area.y + area.h, color, 0);
}

// Centres across the width that TextWidth measures, but down by lineHeight rather than the text's
// own height. A 100-pixel area with 40-pixel text starts 30 pixels in; with no font, TextWidth is
// 0 and the text starts at the middle.
void DrawCentred(const SDL_Rect& area, const char* text, int lineHeight, int color)
{
    PlatformDrawText(area.x + (area.w - TextWidth(text)) / 2, area.y + (area.h - lineHeight) / 2, text, color, 0);
}

// Fills a disc row by row, each row one pixel high and as wide as the circle is at that row's
// centre. With a radius of 16, the top row has middle -15.5 and sqrt(256 - 240.25) rounds to 4, so
// it spans 8 pixels. Only icon.w is used, which works because the layout makes the icon square.
void DrawQuestionIcon(const SDL_Rect& icon, int lineHeight)
{
    const int radius = icon.w / 2;
    const int centreX = icon.x + radius;
    const int centreY = icon.y + radius;
    for (int row = -radius; row < radius; ++row) {
        const double middle = row + 0.5;
        const int half = static_cast<int>(std::lround(std::sqrt(radius * radius - middle * middle)));
        PlatformDrawBox(centreX - half, centreY + row, centreX + half, centreY + row + 1, IconColor, 1);
    }
    DrawCentred(icon, "?", lineHeight, IconMarkColor);
}

// The default button's thicker border is a second outline one pixel inside the first; a pressed
// (armed) button takes the lighter blue fill.
void DrawButton(const SDL_Rect& button, const char* label, bool isDefault, bool pressed, int lineHeight)
{
    Fill(button, pressed ? ButtonPressedColor : ButtonColor);
    Outline(button, isDefault ? DefaultButtonBorderColor : ButtonBorderColor);
    if (isDefault) {
        Outline(SDL_Rect{button.x + 1, button.y + 1, button.w - 2, button.h - 2}, DefaultButtonBorderColor);
    }
    DrawCentred(button, label, lineHeight, TextColor);
}

// Repaints the whole box over whatever the previous call drew, so a changed pressed state needs
// only this call and a present.
void DrawBox(const QuestionBoxLayout& layout, const char* text, const char* caption, bool withIcon, Choice pressed)
{
    Fill(layout.panel, PanelColor);
    Outline(layout.panel, PanelBorderColor);
    Fill(layout.titleBar, TitleBarColor);
    PlatformDrawText(layout.titleBar.x + layout.lineHeight / 2,
                     layout.titleBar.y + (layout.titleBar.h - layout.lineHeight) / 2, caption, TitleTextColor, 0);
    if (withIcon) {
        DrawQuestionIcon(layout.icon, layout.lineHeight);
    }
    std::string lines[MaxLines];
    const int count = SplitLines(text, lines);
    for (int i = 0; i < count; ++i) {
        PlatformDrawText(layout.text.x, layout.text.y + i * layout.lineHeight, lines[i].c_str(), TextColor, 0);
    }
    DrawButton(layout.yes, YesLabel, true, pressed == Choice::Yes, layout.lineHeight);
    DrawButton(layout.no, NoLabel, false, pressed == Choice::No, layout.lineHeight);
}

// Goes through InputCanvasPosition so that a click in a black bar or outside the window never
// lands on a button.
Choice ButtonUnderMouse(const QuestionBoxLayout& layout, const SDL_MouseButtonEvent& mouse)
{
    SDL_Point point;
    if (!InputCanvasPosition(mouse.x, mouse.y, &point.x, &point.y)) {
        return Choice::None;
    }
    if (SDL_PointInRect(&point, &layout.yes)) {
        return Choice::Yes;
    }
    if (SDL_PointInRect(&point, &layout.no)) {
        return Choice::No;
    }
    return Choice::None;
}

Choice ChoiceOfKey(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_y: return Choice::Yes;
    case SDLK_ESCAPE:
    case SDLK_n: return Choice::No;
    default: return Choice::None;
    }
}

}  // namespace

// Every size is derived from the font size. With unit 16, a line height of 20 and one 200-pixel
// line: icon 32, button height 28, title height 28, body 32, and height 28+16+32+16+28+16 = 136.
// Buttons at least 80 wide make the width max(16+32+16+200+16, 2*80+8+32) = 280. Both sides are
// clamped to the canvas. Without a canvas it returns all zeros.
QuestionBoxLayout LayOutQuestionBox(const char* text)
{
    QuestionBoxLayout layout{};
    const SDL_Surface* canvas = LayerCanvas();
    if (!canvas) {
        return layout;
    }
    const int unit = TextFontSize();
    // Never below the font size, so the box still has height when TextLineHeight reports 0 for
    // lack of a font.
    layout.lineHeight = std::max(TextLineHeight(), unit);
    std::string lines[MaxLines];
    const int count = SplitLines(text ? text : "", lines);
    int textWidth = 0;
    for (int i = 0; i < count; ++i) {
        textWidth = std::max(textWidth, TextWidth(lines[i].c_str()));
    }
    const int textHeight = count * layout.lineHeight;
    const int iconSize = 2 * unit;
    const int buttonWidth = std::max(std::max(TextWidth(YesLabel), TextWidth(NoLabel)) + 2 * unit, 5 * unit);
    const int buttonHeight = layout.lineHeight + unit / 2;
    const int buttonGap = unit / 2;
    const int titleHeight = layout.lineHeight + unit / 2;
    const int bodyHeight = std::max(iconSize, textHeight);

    const int contentWidth =
        std::max(unit + iconSize + unit + textWidth + unit, 2 * buttonWidth + buttonGap + 2 * unit);
    const int width = std::min(contentWidth, canvas->w);
    const int height = std::min(titleHeight + unit + bodyHeight + unit + buttonHeight + unit, canvas->h);
    layout.panel = {(canvas->w - width) / 2, (canvas->h - height) / 2, width, height};
    // The title bar sits one pixel inside the panel so that the panel's outline stays visible
    // around it.
    layout.titleBar = {layout.panel.x + 1, layout.panel.y + 1, width - 2, titleHeight};
    // The icon and the text block are each centred vertically within the body's height, whichever
    // of the two is taller.
    const int bodyTop = layout.panel.y + 1 + titleHeight + unit;
    layout.icon = {layout.panel.x + unit, bodyTop + (bodyHeight - iconSize) / 2, iconSize, iconSize};
    layout.text = {layout.icon.x + iconSize + unit, bodyTop + (bodyHeight - textHeight) / 2, textWidth, textHeight};
    // The pair of buttons is centred across the panel and sits one unit above its bottom edge.
    const int buttonsLeft = layout.panel.x + (width - (2 * buttonWidth + buttonGap)) / 2;
    const int buttonsTop = layout.panel.y + height - unit - buttonHeight;
    layout.yes = {buttonsLeft, buttonsTop, buttonWidth, buttonHeight};
    layout.no = {buttonsLeft + buttonWidth + buttonGap, buttonsTop, buttonWidth, buttonHeight};
    return layout;
}

// Returns 0 without showing anything when there is no window or canvas, when the low four bits of
// flags are not MessageBoxYesNo, or when the canvas cannot be copied. A quit that was already
// requested answers No at once.
int MessageBoxA(void*, const char* text, const char* caption, uint32_t flags)
{
    SDL_Surface* canvas = LayerCanvas();
    if (!LayerWindow() || !canvas) {
        return 0;
    }
    if ((flags & 0xF) != MessageBoxYesNo) {
        LayerLog("Question box: only yes/no boxes are shown (flags %u)", flags);
        return 0;
    }
    if (LayerQuitRequested()) {
        return MessageBoxAnswerNo;
    }
    text = text ? text : "";
    caption = caption ? caption : "";
    // The box goes over the frame drawn so far and is drawn at once; the frame goes on after it.
    CanvasRecordFrames(false);
    // This copy of the canvas is put back when the box closes, so that the player's frame
    // continues as it was.
    SDL_Surface* underneath = SDL_DuplicateSurface(canvas);
    if (!underneath) {
        LayerLog("Question box: cannot keep the canvas: %s", SDL_GetError());
        // Frame recording must be switched back on along this early return as well, or it would
        // stay off.
        CanvasRecordFrames(true);
        return 0;
    }
    // The player's blend is saved and switched off so that the box is drawn opaque; it is put back
    // once the box has gone.
    const int blendMode = CanvasBlendMode();
    const int blendWeight = CanvasBlendWeight();
    PlatformSetBlend(PlatformBlendNone, 0);

    const QuestionBoxLayout layout = LayOutQuestionBox(text);
    const bool withIcon = (flags & MessageBoxIconQuestion) != 0;
    Choice armed = Choice::None;  // the button under a press of the left button
    Choice answer = Choice::None;
    DrawBox(layout, text, caption, withIcon, armed);
    LayerPresentCanvas();
    InputBeginModal();
    while (answer == Choice::None) {
        LayerRunInputHook(true);
        SDL_Event event;
        // The 250 ms limit bounds how long such a quit can go unnoticed.
        if (!SDL_WaitEventTimeout(&event, 250)) {
            // A termination signal or a lost display sends no event.
            if (LayerQuitRequested()) {
                answer = Choice::No;
            }
            continue;
        }
        // The layer sees every event first, so exposes and resizes are still handled and a window
        // close shows up in LayerQuitRequested.
        LayerHandleEvent(event);
        if (LayerQuitRequested()) {
            answer = Choice::No;
        } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            answer = ChoiceOfKey(event.key.keysym);
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            armed = ButtonUnderMouse(layout, event.button);
            DrawBox(layout, text, caption, withIcon, armed);
            LayerPresentCanvas();
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && armed != Choice::None) {
            if (ButtonUnderMouse(layout, event.button) == armed) {
                answer = armed;
            }
            armed = Choice::None;
            DrawBox(layout, text, caption, withIcon, armed);
            LayerPresentCanvas();
        }
    }
    InputEndModal();
    // Joystick presses made while the box was up are dropped so they do not count in the player's
    // next frame.
    JoystickForgetPresses();

    // The saved canvas is copied back without blending, so the pixels under the box come back
    // exactly as they were.
    SDL_SetSurfaceBlendMode(underneath, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(underneath, nullptr, canvas, nullptr);
    SDL_FreeSurface(underneath);
    LayerPresentCanvas();
    PlatformSetBlend(blendMode, blendWeight);
    CanvasRecordFrames(true);
    CanvasPresentNextFrame();
    // Every answer other than Yes, including one forced by a quit, is reported as No.
    return answer == Choice::Yes ? MessageBoxAnswerYes : MessageBoxAnswerNo;
}
