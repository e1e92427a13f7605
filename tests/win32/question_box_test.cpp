// The question box is the system's own: MessageBoxW owned by the player's window, its text
// converted from UTF-8; yes gives 6, no 7.
#include <thread>

#include "utf16.h"
#include "win32_layer.h"
#include "window.h"

namespace {

// Japanese text with two newlines, so both the UTF-8 to UTF-16 conversion and the line breaks
// reach the box.
constexpr char Question[] = "ウィンドウサイズを変更します。\n一度終了しますので、\nもう一度起動してください。";

// What a user sees in the box, and the button they press.
struct Answer {
    HWND owner;
    int button;
    std::wstring caption;
    std::wstring text;
    // Set by the helper thread and read only after join, which orders the write before the read.
    bool found = false;
};

// EnumChildWindows callback: appends the text of each Static child with text, the label holding
// the message; returning TRUE keeps the enumeration going, and text past 255 characters is cut.
BOOL CALLBACK CollectText(HWND child, LPARAM answer)
{
    wchar_t className[32] = {}, text[256] = {};
    GetClassNameW(child, className, 32);
    GetWindowTextW(child, text, 256);
    if (lstrcmpiW(className, L"Static") == 0 && text[0]) {
        reinterpret_cast<Answer*>(answer)->text += text;
    }
    return TRUE;
}

// From another thread: waits for the dialog box owned by the player's window and presses a button.
void AnswerTheBox(Answer* answer)
{
    // Up to 500 tries 20 ms apart, about ten seconds, since the box appears only once MessageBoxA
    // runs on the test thread.
    for (int attempt = 0; attempt < 500 && !answer->found; ++attempt) {
        // #32770 is the system's dialog class, which message boxes use; each top-level one is
        // walked.
        for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); box;
             box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
            // Skips dialogs of other owners, so only a box owned by the player's window counts.
            if (GetWindow(box, GW_OWNER) != answer->owner) {
                continue;
            }
            wchar_t caption[64] = {};
            GetWindowTextW(box, caption, 64);
            answer->caption = caption;
            EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(answer));
            answer->found = true;
            // WM_COMMAND with IDYES or IDNO closes the message box with that id; posting instead
            // of sending keeps this thread from waiting on the box.
            PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(answer->button), 0);
            return;
        }
        ::Sleep(DWORD{20});
    }
}

struct AnswerCase {
    const char* name;
    int button;
    int result;
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuestionBoxTest : public Win32Layer, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(QuestionBoxTest, ShowsTheTextOverThePlayersWindowAndGivesTheAnswer)
{
    Answer answer{LayerWindow(), GetParam().button, {}, {}};
    std::thread user(AnswerTheBox, &answer);
    // Blocks until the helper thread presses the button.
    const int result = MessageBoxA(static_cast<void*>(nullptr), Question, "", MessageBoxYesNo | MessageBoxIconQuestion);
    user.join();
    ASSERT_TRUE(answer.found) << "no box owned by the player's window";
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(answer.caption, L"");
    std::wstring expected = Utf16(Question);
    // Compares the first three UTF-16 characters; with the search for the last line's words below,
    // both ends of the converted text are checked.
    EXPECT_EQ(answer.text.size() >= 3 ? answer.text.substr(0, 3) : answer.text, expected.substr(0, 3));
    EXPECT_NE(answer.text.find(L"起動してください"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Each, QuestionBoxTest,
                         ::testing::Values(AnswerCase{"yes", IDYES, MessageBoxAnswerYes},
                                           AnswerCase{"no", IDNO, MessageBoxAnswerNo}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(QuestionBoxWithoutWindow, ShowsNothingAndAnswersZero)
{
    // No PlatformInit has run, so there is no player window; the call must show no box and return
    // 0.
    EXPECT_EQ(MessageBoxA(static_cast<void*>(nullptr), Question, "", MessageBoxYesNo | MessageBoxIconQuestion), 0);
}

}  // namespace
