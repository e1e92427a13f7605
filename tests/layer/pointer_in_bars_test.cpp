// The pointer over a window resized wider than the picture: the black bars beside it hold no
// button, so nothing there is hovered or pressed, however close to a button at the edge.
#include <gtest/gtest.h>

#include <ostream>

#include "player.h"
#include "player_state.h"
#include "sdl/headless_layer.h"
#include "window.h"

namespace {

// 1280x720 shows the 640x480 picture at 1.5 times, from window x 160 to 1119.
struct BarCase {
    const char* name;
    int32_t screen;
    int windowX, windowY;
    int8_t hoverPage;  // 0: nothing
};

void PrintTo(const BarCase& c, std::ostream* out)
{
    *out << c.name << " (window " << c.windowX << "," << c.windowY << ")";
}

class PointerInBarsTest : public HeadlessLayer, public ::testing::WithParamInterface<BarCase> {
protected:
    void SetUp() override
    {
        HeadlessLayer::SetUp();
        RestoreInitialPlayerState();
        PlatformSetResizable(1, 1);
        SDL_SetWindowSize(LayerWindow(), 1280, 720);
        PlatformProcessMessages();
    }
    void TearDown() override
    {
        RestoreInitialPlayerState();
        HeadlessLayer::TearDown();
    }
};

TEST_P(PointerInBarsTest, HoversOnlyWhatLiesOnThePicture)
{
    const BarCase& c = GetParam();
    Screen = c.screen;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(LayerWindow());
    motion.motion.x = c.windowX;
    motion.motion.y = c.windowY;
    PushEvent(motion);
    PlatformProcessMessages();
    HandlePointer();
    EXPECT_EQ(HoverPage, c.hoverPage) << "cursor " << CursorX << "," << CursorY;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerInBarsTest,
                         ::testing::Values(BarCase{"LeftBarBesideTheSizeButton", TitleScreen, 100, 10, 0},
                                           BarCase{"LastBarColumnBesideTheSizeButton", TitleScreen, 159, 10, 0},
                                           BarCase{"TheSizeButtonItself", TitleScreen, 165, 10, 1},
                                           BarCase{"RightBarBesideTheMenuButton", ScenarioScreen, 1125, 10, 0},
                                           BarCase{"FirstBarColumnBesideTheMenuButton", ScenarioScreen, 1120, 10, 0},
                                           BarCase{"TheMenuButtonItself", ScenarioScreen, 1115, 10, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
