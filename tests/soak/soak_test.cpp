// The whole player on the real layer, headless, under thousands of frames of random input.
//
// WinMain runs three times, once at each window size. Through the layer's test hooks the test
// pushes SDL events at the start of every frame: mouse moves and left clicks aimed mostly at
// the title screen's option and episode buttons, the menu button and the page, right clicks,
// wheel steps, and the keys Z, X, C and A pressed and let go. A window-size question is
// answered "No" until the run's last phase, in which the run ends by confirming the next window
// size (the first two runs) or by the end button (the last). Frames follow each other without
// sleeping.
//
// Each frame checks that no more pictures and sounds are held than the player may hold: the
// title and the page picture, the music and five effects. After each run nothing may be left,
// and the sanitizer tree finds any memory fault or leak.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "clock.h"
#include "pictures.h"
#include "platform.h"
#include "player.h"
#include "player_state.h"
#include "sdl/headless_layer.h"
#include "sounds.h"
#include "temp_folder.h"
#include "window.h"

namespace {

constexpr unsigned DefaultSeed = 20260614;
constexpr int FramesPerRun = 1200;
constexpr int FramesToEnd = 400;  // for the last phase, after which the run is closed by force
constexpr int MostPictures = 2;
constexpr int MostSounds = 6;
constexpr int OptionButtons = Size640Button;  // the options before the window sizes and the end button

// What one run of WinMain must end with.
struct SoakRun {
    int sizeMode;     // the window size it opens at
    int endButton;    // the title button its last phase presses
    bool confirmEnd;  // the question that button asks is answered "Yes"
};

constexpr SoakRun Runs[] = {
    {0, Size960Button, true},
    {1, Size1280Button, true},
    {2, EndButton, false},
};

struct Soak {
    std::mt19937 random;
    SoakRun run{};
    int frame = 0;
    bool answered = false;  // the question box of this frame has its answer queued
    bool finalPhase = false;
    int mouseX = 0;
    int mouseY = 0;
    bool keysHeld[ButtonCount] = {};
    // What the random input reached.
    std::set<int> optionsClicked;
    std::set<int> episodesPlayed;
    int menuClicks = 0;
    int questionsAnswered = 0;
    int mostPictures = 0;
    int mostSounds = 0;
};

Soak* soak = nullptr;

constexpr SDL_Scancode PadKeys[ButtonCount] = {SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_A};

Uint32 WindowId()
{
    return SDL_GetWindowID(LayerWindow());
}

void PushMove(int x, int y)
{
    soak->mouseX = x;
    soak->mouseY = y;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = x;
    event.motion.y = y;
    PushEvent(event);
}

void PushClick(Uint8 button)
{
    SDL_Event event{};
    event.button.windowID = WindowId();
    event.button.button = button;
    event.button.x = soak->mouseX;
    event.button.y = soak->mouseY;
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.state = SDL_PRESSED;
    PushEvent(event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    PushEvent(event);
}

int Chance(int outOf)
{
    return std::uniform_int_distribution<int>(0, outOf - 1)(soak->random);
}

// The centre of a button of a page, in window pixels.
void MoveOnto(int page, int index)
{
    const MenuButton& button = ButtonPages[page][index];
    PushMove(ScaleCoord((button.left + button.right) / 2), ScaleCoord((button.top + button.bottom) / 2));
}

void ClickButton(int page, int index)
{
    MoveOnto(page, index);
    PushClick(SDL_BUTTON_LEFT);
}

// Pad keys pressed and let go at random; C held turns a page every frame, A leaves the episode.
void RandomKeys()
{
    for (int key = 0; key < ButtonCount; ++key) {
        const int odds = key == 3 ? 60 : 12;
        if (Chance(odds) == 0 || (soak->keysHeld[key] && Chance(3) == 0)) {
            soak->keysHeld[key] = !soak->keysHeld[key];
            PushKey(PadKeys[key], soak->keysHeld[key]);
        }
    }
}

void RandomTitleInput()
{
    const int choice = Chance(10);
    if (choice < 5) {
        const int option = Chance(OptionButtons);
        ClickButton(OptionsPage, option);
        soak->optionsClicked.insert(option);
    } else if (choice < 7) {
        ClickButton(EpisodePage, Chance(EpisodeCount));
    } else if (choice < 8) {
        // A window-size button; its question is answered "No" before the last phase.
        ClickButton(OptionsPage, Size640Button + Chance(3));
    } else {
        PushMove(Chance(ScaleCoord(640)), Chance(ScaleCoord(480)));
    }
}

void RandomPageInput()
{
    const int choice = Chance(20);
    if (choice < 8) {
        PushMove(Chance(ScaleCoord(640)), Chance(ScaleCoord(480)));
        PushClick(SDL_BUTTON_LEFT);
    } else if (choice < 9) {
        ClickButton(MenuPage, 0);
        ++soak->menuClicks;
    } else if (choice < 10) {
        PushClick(SDL_BUTTON_RIGHT);
    } else if (choice < 12) {
        PushWheel(Chance(2) == 0 ? 1 : -1);
    } else if (choice < 13) {
        PushMove(Chance(ScaleCoord(640)), Chance(ScaleCoord(480)));
    }
    RandomKeys();
}

// The last phase: back to the title screen, then the run's end button.
void EndingInput()
{
    for (int key = 0; key < ButtonCount; ++key) {
        if (soak->keysHeld[key]) {
            soak->keysHeld[key] = false;
            PushKey(PadKeys[key], false);
        }
    }
    if (Screen != TitleScreen) {
        PushKey(SDL_SCANCODE_A, true);
        PushKey(SDL_SCANCODE_A, false);
        return;
    }
    ClickButton(OptionsPage, soak->run.endButton);
}

void CheckHeldObjects()
{
    const int pictures = LayerLivePictureCount();
    const int sounds = LayerLiveSoundCount();
    soak->mostPictures = std::max(soak->mostPictures, pictures);
    soak->mostSounds = std::max(soak->mostSounds, sounds);
    EXPECT_LE(pictures, MostPictures) << "frame " << soak->frame;
    EXPECT_LE(sounds, MostSounds) << "frame " << soak->frame;
}

void OnInput(bool inQuestionBox)
{
    if (inQuestionBox) {
        if (!soak->answered) {
            const bool yes = soak->finalPhase && soak->run.confirmEnd;
            PushKey(yes ? SDL_SCANCODE_RETURN : SDL_SCANCODE_ESCAPE, true);
            PushKey(yes ? SDL_SCANCODE_RETURN : SDL_SCANCODE_ESCAPE, false);
            soak->answered = true;
            ++soak->questionsAnswered;
        }
        return;
    }
    soak->answered = false;
    ++soak->frame;
    CheckHeldObjects();
    if (Screen == ScenarioScreen && ScenarioState == ScenarioPlay)
        soak->episodesPlayed.insert(Episode);

    soak->finalPhase = soak->frame > FramesPerRun;
    if (soak->frame > FramesPerRun + FramesToEnd) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        PushEvent(quit);
    } else if (soak->finalPhase) {
        EndingInput();
    } else if (Screen == TitleScreen) {
        RandomTitleInput();
    } else {
        RandomPageInput();
    }
}

unsigned Seed()
{
    const char* chosen = std::getenv("MARROWICK_SOAK_SEED");
    return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : DefaultSeed;
}

int StoredSizeMode()
{
    int32_t fields[9] = {-1};
    std::ifstream("Option.Dat", std::ios::binary).read(reinterpret_cast<char*>(fields), sizeof fields);
    return fields[0];
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessDrivers();
        UsePrivateRuntimeFolder(folder_);
        LayerSetInputHook(OnInput);
        LayerSetSleepSkipped(true);
    }
    void TearDown() override
    {
        LayerSetInputHook(nullptr);
        LayerSetSleepSkipped(false);
        soak = nullptr;
    }

    TemporaryWorkingFolder folder_;
};

TEST_F(SoakTest, RandomInputOverEveryScreenAndOptionAtEachWindowSize)
{
    const unsigned seed = Seed();
    std::printf("Soak seed %u (MARROWICK_SOAK_SEED chooses another)\n", seed);
    Soak state;
    state.random.seed(seed);
    soak = &state;
    for (const SoakRun& run : Runs) {
        SCOPED_TRACE("window-size mode " + std::to_string(run.sizeMode));
        ASSERT_EQ(StoredSizeMode(), run.sizeMode == 0 ? -1 : run.sizeMode) << "the previous run did not end as planned";
        RestoreInitialPlayerState();
        state.run = run;
        state.frame = 0;
        state.finalPhase = false;
        for (bool& held : state.keysHeld)
            held = false;

        EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);

        EXPECT_LE(state.frame, FramesPerRun + FramesToEnd)
            << "the end button or the confirmed size did not end the run";
        EXPECT_EQ(LayerLivePictureCount(), 0);
        EXPECT_EQ(LayerLiveSoundCount(), 0);
        if (run.confirmEnd) {
            EXPECT_EQ(StoredSizeMode(), run.sizeMode + 1);
        }
    }
    std::printf(
        "Options clicked: %zu of %d; episodes played: %zu of %d; menu clicks: %d; questions: %d; "
        "most held: %d pictures, %d sounds\n",
        state.optionsClicked.size(), OptionButtons, state.episodesPlayed.size(), EpisodeCount, state.menuClicks,
        state.questionsAnswered, state.mostPictures, state.mostSounds);
    EXPECT_EQ(state.optionsClicked.size(), static_cast<size_t>(OptionButtons));
    EXPECT_EQ(state.episodesPlayed.size(), static_cast<size_t>(EpisodeCount));
    EXPECT_GT(state.menuClicks, 0);
    EXPECT_GT(state.questionsAnswered, 2);
    EXPECT_EQ(state.mostPictures, MostPictures) << "a page was never shown over a loaded title picture";
    EXPECT_EQ(state.mostSounds, MostSounds) << "the first run starts with the music and every effect";
}

}  // namespace
