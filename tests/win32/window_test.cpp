// The window: caption, exact client area for each window-size mode, resizing, closing.
#include "win32_layer.h"
#include "window.h"

namespace {

struct SizeCase {
    int width;
    int height;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height;
}

// Not a Win32Layer fixture, since each case must set its own screen size before PlatformInit.
class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {
protected:
    TemporaryWorkingFolder folder_;
};

TEST_P(WindowSizeTest, ClientAreaIsExactlyTheDrawingSizeAndTheCaptionIsUnicode)
{
    PlatformSetCaption("Marrowick 体験版 Ver1.0");
    PlatformSetScreenSize(GetParam().width, GetParam().height, 16, 60);
    ASSERT_EQ(PlatformInit(), 0) << ReadLog();
    PlatformSetResizable(1, 1);  // the player makes the window resizable right after start-up
    RECT client{};
    // A client rectangle starts at (0, 0), so right and bottom are the width and height.
    GetClientRect(LayerWindow(), &client);
    EXPECT_EQ(client.right, GetParam().width);
    EXPECT_EQ(client.bottom, GetParam().height);
    wchar_t caption[64] = {};
    GetWindowTextW(LayerWindow(), caption, 64);
    EXPECT_EQ(std::wstring(caption), L"Marrowick 体験版 Ver1.0");
    EXPECT_EQ(CurrentCanvas()->width, GetParam().width);
    EXPECT_EQ(CurrentCanvas()->height, GetParam().height);
    // The thick frame is the resizable border PlatformSetResizable turns on.
    EXPECT_NE(GetWindowLongPtrW(LayerWindow(), GWL_STYLE) & WS_THICKFRAME, 0);
    PlatformEnd();
    // Ending clears both the window and the canvas.
    EXPECT_EQ(LayerWindow(), nullptr);
    EXPECT_EQ(CurrentCanvas(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachMode, WindowSizeTest,
                         ::testing::Values(SizeCase{640, 480}, SizeCase{960, 720}, SizeCase{1280, 960}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

using WindowTest = Win32Layer;

TEST_F(WindowTest, ClosingTheWindowEndsTheRunAtTheNextFrame)
{
    EXPECT_EQ(Frame(), 0);
    // Posted, so it waits in the queue until the next Frame reads it.
    PostMessageW(LayerWindow(), WM_CLOSE, 0, 0);
    EXPECT_NE(Frame(), 0);
    EXPECT_NE(LayerWindow(), nullptr) << "the window stays until PlatformEnd";
}

TEST_F(WindowTest, FlipBeforeAndAfterTheWindowLives)
{
    EXPECT_EQ(PlatformFlip(), 0);
    PlatformEnd();
    // After PlatformEnd, flipping and running messages are refused with -1, and the log holds the
    // end line.
    EXPECT_EQ(PlatformFlip(), -1);
    EXPECT_EQ(PlatformProcessMessages(), -1);
    EXPECT_NE(ReadLog().find("End of run"), std::string::npos) << ReadLog();
}

TEST(SecondCopy, IsRefusedAndLeavesTheFirstCopysLogAlone)
{
    TemporaryWorkingFolder folder;
    // A line left by a first copy; the refused start must neither truncate nor rewrite the log.
    std::ofstream("Log.txt") << "the first copy's line\n";
    // The first copy's mutex, as another process would hold it.
    HANDLE first = CreateMutexW(nullptr, FALSE, L"Local\\Marrowick.OneCopy");
    // While this named mutex exists, the test expects PlatformInit to refuse to start.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PlatformInit(), -1);
    EXPECT_EQ(LayerWindow(), nullptr);
    const std::string log = ReadLog();
    // rfind at position 0 returning 0 checks that the log still begins with that line.
    EXPECT_EQ(log.rfind("the first copy's line\n", 0), 0u) << log;
    EXPECT_NE(log.find("Another copy"), std::string::npos) << log;
    // Closing the only handle destroys the mutex, so the next start succeeds.
    CloseHandle(first);
    ASSERT_EQ(PlatformInit(), 0) << "with the first copy gone the program starts";
    PlatformEnd();
}

}  // namespace
