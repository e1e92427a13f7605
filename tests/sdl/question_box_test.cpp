// The window-size question box: modal, answered by keys, by a click on a button or by closing
// the window, drawn over the picture and taken away again without a trace in the player's input.
#include <atomic>
#include <functional>
#include <vector>

#include "canvas.h"
#include "canvas_frames.h"
#include "canvas_surface.h"
#include "headless_layer.h"
#include "question_box.h"

namespace {

// LayOutQuestionBox measures this same three-line text, so the click points and the layout checks
// below all depend on it.
constexpr char Question[] =
    "ウインドウサイズの変更は一旦プログラムを終了させます。\n"
    "再度プログラムを立ち上げて下さい。\n"
    "よろしいですか？";
// Only Yes/No boxes are shown; with flags of 0 the box returns 0 at once, as
// OnlyYesNoBoxesAreShown checks.
constexpr uint32_t Flags = MessageBoxYesNo | MessageBoxIconQuestion;

using QuestionBoxTest = HeadlessLayerWithFont;

// Integer halves round down, so a rectangle at x 10 with width 81 gives x 50, still inside it.
SDL_Point Centre(const SDL_Rect& area)
{
    return {area.x + area.w / 2, area.y + area.h / 2};
}

// Both events are queued before MessageBoxA runs, so the box reads them as its first input. Press
// and release may be given different points, to check that a click answers only when both land on
// the same button.
void Click(SDL_Point press, SDL_Point release)
{
    PushMouseButton(SDL_BUTTON_LEFT, true, press.x, press.y);
    PushMouseButton(SDL_BUTTON_LEFT, false, release.x, release.y);
}

TEST_F(QuestionBoxTest, KeysAndClicksGiveTheirAnswers)
{
    // The layout comes from the same text the box shows, so the button centres are where the box
    // puts them for the fixture's font.
    const QuestionBoxLayout layout = LayOutQuestionBox(Question);
    const SDL_Point yes = Centre(layout.yes);
    const SDL_Point no = Centre(layout.no);
    // These cases treat this point as lying off both buttons.
    const SDL_Point outside{5, 5};
    // Each case queues its events before the box opens; `answer` is what MessageBoxA must return.
    const struct {
        const char* what;
        std::function<void()> events;
        int answer;
    } cases[] = {
        {"Enter", [] { PushKey(SDL_SCANCODE_RETURN, true); }, MessageBoxAnswerYes},
        {"keypad Enter", [] { PushKey(SDL_SCANCODE_KP_ENTER, true); }, MessageBoxAnswerYes},
        {"Y", [] { PushKey(SDL_SCANCODE_Y, true); }, MessageBoxAnswerYes},
        {"Escape", [] { PushKey(SDL_SCANCODE_ESCAPE, true); }, MessageBoxAnswerNo},
        {"N", [] { PushKey(SDL_SCANCODE_N, true); }, MessageBoxAnswerNo},
        {"click on Yes", [&] { Click(yes, yes); }, MessageBoxAnswerYes},
        {"click on No", [&] { Click(no, no); }, MessageBoxAnswerNo},
        {"click outside the buttons, then Y",
         [&] {
             // The click must not answer the box, so the Y that follows decides.
             Click(outside, outside);
             PushKey(SDL_SCANCODE_Y, true);
         },
         MessageBoxAnswerYes},
        {"press on Yes, release on No, then N",
         [&] {
             // A press and release on different buttons must not answer, so the queued N gives the
             // answer.
             Click(yes, no);
             PushKey(SDL_SCANCODE_N, true);
         },
         MessageBoxAnswerNo},
        {"press on No, release outside, then Enter",
         [&] {
             // If the release outside counted as a click on No, the answer would be No; Yes shows
             // that only the Enter decided.
             Click(no, outside);
             PushKey(SDL_SCANCODE_RETURN, true);
         },
         MessageBoxAnswerYes},
        {"other keys, then Escape",
         [] {
             // Space is no answer key, so the box keeps waiting until Escape.
             PushKey(SDL_SCANCODE_SPACE, true);
             PushKey(SDL_SCANCODE_ESCAPE, true);
         },
         MessageBoxAnswerNo},
    };
    for (const auto& c : cases) {
        c.events();
        // Each case opens a fresh box and reads only the events queued just before it.
        EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), c.answer) << c.what;
        PushKey(SDL_SCANCODE_RETURN, false);  // let every key go before the next case
        PushKey(SDL_SCANCODE_KP_ENTER, false);
        PushKey(SDL_SCANCODE_Y, false);
        PushKey(SDL_SCANCODE_N, false);
        PushKey(SDL_SCANCODE_ESCAPE, false);
        PushKey(SDL_SCANCODE_SPACE, false);
        // Processing the queued key-ups empties the queue, so no event from this case reaches the
        // next box.
        PlatformProcessMessages();
    }
}

// Written by the timer callback, which SDL runs on its own thread, and read by the test thread,
// hence atomic.
std::atomic<bool> answered{false};
// Filled on the timer thread while the box is open and read only after MessageBoxA has returned.
std::vector<uint32_t> shownPixels;

// Runs while the box waits: keeps what the canvas shows, then answers with Enter.
Uint32 LookThenPressEnter(Uint32, void*)
{
    const SDL_Surface* canvas = LayerCanvas();
    const auto* pixels = static_cast<const uint32_t*>(canvas->pixels);
    // pitch / 4 is the number of 32-bit pixels per row, e.g. a pitch of 2560 gives 640, so the
    // copy covers every row, padding included.
    shownPixels.assign(pixels, pixels + canvas->pitch / 4 * canvas->h);
    answered = true;
    // Zero-initialised, so only the type, scancode and key symbol are set; SDL_PushEvent may be
    // called from the timer thread.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    // Returning 0 cancels the SDL timer, so Enter is pressed only once.
    return 0;
}

TEST_F(QuestionBoxTest, TheBoxWaitsForItsAnswerOverThePictureAndTakesNothingAway)
{
    // Fills the whole 640 by 480 canvas with one colour, so the box's pixels can be told apart
    // from the picture.
    PlatformDrawBox(0, 0, 640, 480, 0x336699, 1);
    PlatformDrawText(10, 10, "Ｅ", 0xFFFFFF, 0);
    // A blend mode and weight are set before the box, so the checks at the end can show that the
    // box leaves them as they were.
    PlatformSetBlend(PlatformBlendAlpha, 77);
    // Composes the pending drawing into the canvas, so `before` holds the finished picture.
    CanvasComposePending();
    const auto* pixels = static_cast<const uint32_t*>(LayerCanvas()->pixels);
    const std::vector<uint32_t> before(pixels, pixels + LayerCanvas()->pitch / 4 * LayerCanvas()->h);

    // After 50 ms the timer copies the canvas and answers; if the box returned before then,
    // `answered` is still false.
    ASSERT_NE(SDL_AddTimer(50, LookThenPressEnter, nullptr), 0);
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), MessageBoxAnswerYes);
    EXPECT_TRUE(answered) << "the box returned before it was answered";

    const QuestionBoxLayout layout = LayOutQuestionBox(Question);
    const int pitch = LayerCanvas()->pitch / 4;
    const SDL_Point middle = Centre(layout.panel);
    // The panel's centre differs from the fill colour only if the box was drawn there.
    EXPECT_NE(shownPixels[static_cast<size_t>(middle.y * pitch + middle.x)], 0x336699u) << "no box was shown";
    // The top-left pixel keeps its picture colour while the box is up, so the box covers only part
    // of the canvas.
    EXPECT_EQ(shownPixels[0], before[0]) << "the box covers the whole picture";
    // The whole canvas, padding included, must equal the copy taken before the box was shown.
    EXPECT_TRUE(before == std::vector<uint32_t>(pixels, pixels + pitch * LayerCanvas()->h)) << "canvas not restored";
    // The blend settings made before the box must still be in force afterwards.
    EXPECT_EQ(CanvasBlendMode(), PlatformBlendAlpha);
    EXPECT_EQ(CanvasBlendWeight(), 77);
}

// True only when `part` lies wholly inside `whole`: the rectangles must meet, and their overlap
// must equal `part`. An empty `part` makes SDL_IntersectRect return false, so it fails.
bool Within(const SDL_Rect& part, const SDL_Rect& whole)
{
    SDL_Rect common{};
    return SDL_IntersectRect(&part, &whole, &common) && SDL_RectEquals(&common, &part);
}

// In each window size with its font size, the panel is sized from the text, whose longest line
// has 27 full-width characters, and fits the window.
TEST(QuestionBoxLayout, TheBoxIsSizedFromItsTextAndFitsEachWindowSize)
{
    // There is no fixture here, so each window size starts and ends the layer itself.
    UseHeadlessDrivers();
    TemporaryWorkingFolder folder;
    UsePrivateRuntimeFolder(folder);
    const struct {
        int width, height, fontSize;
    } sizes[] = {{640, 480, 16}, {960, 720, 24}, {1280, 960, 31}};
    for (const auto& size : sizes) {
        // The size is set before PlatformInit, and PlatformEnd at the end of the loop lets the
        // next size start afresh.
        PlatformSetScreenSize(size.width, size.height, 16, 60);
        ASSERT_EQ(PlatformInit(), 0);
        PlatformSetFont("ＭＳ ゴシック", -1);
        PlatformSetFontSize(size.fontSize);
        const QuestionBoxLayout layout = LayOutQuestionBox(Question);
        // The width is exact: 27 glyphs of fontSize pixels each, e.g. 27 * 24 = 648 in the 960 by
        // 720 window.
        EXPECT_EQ(layout.text.w, 27 * size.fontSize) << size.width;
        // The height has only a lower bound of three font sizes, so line spacing may add to it.
        EXPECT_GE(layout.text.h, 3 * size.fontSize) << size.width;
        for (const SDL_Rect& part : {layout.titleBar, layout.icon, layout.text, layout.yes, layout.no}) {
            EXPECT_TRUE(Within(part, layout.panel)) << size.width << ": a part sticks out of the panel";
        }
        EXPECT_TRUE(Within(layout.panel, SDL_Rect{0, 0, size.width, size.height})) << size.width;
        EXPECT_FALSE(SDL_HasIntersection(&layout.yes, &layout.no)) << size.width;
        EXPECT_FALSE(SDL_HasIntersection(&layout.text, &layout.icon)) << size.width;
        PlatformEnd();
    }
}

TEST_F(QuestionBoxTest, TheEscapeThatAnswersNoDoesNotReachThePlayer)
{
    // The wheel turn and the Escape are both queued before the box and read by it.
    PushWheel(1);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), MessageBoxAnswerNo);
    // The box has taken the queued events; the zero here contrasts with the close-window test,
    // where processing returns nonzero after the box.
    EXPECT_EQ(PlatformProcessMessages(), 0);
    // No key-up was queued, so Escape is still held, yet it must not read as down to the game.
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 0) << "Escape is still held, but it answered the box";
    EXPECT_EQ(PlatformWheelDelta(1), 0) << "wheel turns in the box are dropped";

    // Releasing and pressing again shows that Escape is held back only until it goes up.
    PushKey(SDL_SCANCODE_ESCAPE, false);
    PlatformProcessMessages();
    PushKey(SDL_SCANCODE_ESCAPE, true);
    PlatformProcessMessages();
    EXPECT_EQ(PlatformKeyDown(PlatformKeyEscape), 1) << "a new press counts again";
}

TEST_F(QuestionBoxTest, TheClickThatAnswersIsNoPressInTheNextFrame)
{
    const QuestionBoxLayout layout = LayOutQuestionBox(Question);
    Click(Centre(layout.no), Centre(layout.no));
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), MessageBoxAnswerNo);
    PlatformProcessMessages();
    // The release that answered the box stays with the box, so no button reads as held in the next
    // frame.
    EXPECT_EQ(PlatformMouseButtons(), 0);
}

TEST_F(QuestionBoxTest, AKeyHeldBeforeTheBoxStaysHeldAfterIt)
{
    // Z is taken into the input state before the box opens, so it is already held going in.
    PushKey(SDL_SCANCODE_Z, true);
    PlatformProcessMessages();
    PushKey(SDL_SCANCODE_N, true);
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), MessageBoxAnswerNo);
    PlatformProcessMessages();
    // Only the button held before the box is reported; the N that answered the box adds nothing.
    EXPECT_EQ(PlatformPadState(PlatformKeyboardAndPad1), PlatformPadButton1);
}

TEST_F(QuestionBoxTest, ClosingTheWindowAnswersNoAndStillEndsTheProgram)
{
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), MessageBoxAnswerNo);
    // The close answers the box and is also kept for the game, so processing afterwards reports
    // nonzero.
    EXPECT_NE(PlatformProcessMessages(), 0);
    // Once the program is quitting, a box answers No at once, with nothing queued.
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), MessageBoxAnswerNo) << "no box while quitting";
}

TEST_F(QuestionBoxTest, OnlyYesNoBoxesAreShown)
{
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", 0), 0);
}

TEST(QuestionBoxWithoutWindow, AnswersNothing)
{
    // Without the fixture there is no window, so the box returns 0 instead of waiting.
    EXPECT_EQ(MessageBoxA(nullptr, Question, "", Flags), 0);
}

}  // namespace
