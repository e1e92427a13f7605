// The options file: what a run takes from "Option.Dat" and what it writes back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "fake_platform.h"
#include "options_file_bytes.h"
#include "player.h"
#include "player_state.h"
#include "temp_folder.h"

namespace {

// One row of the load-and-save table. An empty optional means no file exists before LoadOptions
// runs, while an empty Bytes means a file of length zero. The other fields are what the loaded
// globals must hold afterwards and the exact bytes that SaveOptions must write back.
struct LoadCase {
    const char* name;
    std::optional<Bytes> file;
    // Compared as text inside the last PlatformSetScreenSize call. The rows pair size mode 0 with
    // "640,480", 1 with "960,720" and 2 with "1280,960".
    const char* screenSize;  // the last size request
    int32_t sizeMode;
    int8_t musicOff;
    int8_t effectsOff;
    int8_t autoTurn;
    int32_t interval;
    Bytes savedFile;  // after a run that changes nothing
};

// Takes the bytes by value, so a shared constant such as DefaultFile is patched on a copy and
// never changed itself.
Bytes WithByte(Bytes bytes, size_t at, uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

// Each field takes 4 little-endian bytes and the interval sits at offset 32. A short file overlays
// only its own bytes on the defaults. For example, the default interval 1000 is 0x03E8, and
// putting 0x10 in its low byte gives 0x0310 = 784. Putting 0x10 and 0x27 in its two low bytes
// gives 0x2710 = 10000. Size modes outside 0..2 fall back to 0, and intervals are kept unclamped.
const LoadCase LoadCases[] = {
    {"no file", std::nullopt, "640,480", 0, 0, 0, 0, 1000, DefaultFile},
    {"empty file", Bytes{}, "640,480", 0, 0, 0, 0, 1000, DefaultFile},
    {"10 bytes: size mode, look and half of state", Truncated(FileBytes({1, 1, 0x0505, 0, 0, 0, 0, 0, 0}), 10),
     "960,720", 1, 0, 0, 0, 1000, FileBytes({1, 0, 0, 0, 0, 0, 0, 0, 1000})},
    {"33 bytes: only the interval's low byte", WithByte(Truncated(DefaultFile, 33), 32, 0x10), "640,480", 0, 0, 0, 0,
     784, FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 784})},
    {"34 bytes: the interval's two low bytes", WithByte(WithByte(Truncated(DefaultFile, 34), 32, 0x10), 33, 0x27),
     "640,480", 0, 0, 0, 0, 10000, FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 10000})},
    {"40 bytes: the first 36 count",
     [] {
         // Four extra bytes of 0x77 past the 36 that count. The saved file drops them.
         Bytes b = FileBytes({2, 0, 0, 0, 0, 1, 1, 1, 500});
         b.resize(40, 0x77);
         return b;
     }(),
     "1280,960", 2, 1, 1, 1, 500, FileBytes({2, 0, 0, 0, 0, 1, 1, 1, 500})},
    {"size mode 3", FileBytes({3, 0, 0, 0, 0, 0, 0, 0, 1000}), "640,480", 0, 0, 0, 0, 1000, DefaultFile},
    {"size mode -1", FileBytes({-1, 0, 0, 0, 0, 0, 0, 0, 1000}), "640,480", 0, 0, 0, 0, 1000, DefaultFile},
    {"switches by their low byte", FileBytes({0, 0, 0, 0, 0, 256, 255, 257, 1000}), "640,480", 0, 0, -1, 1, 1000,
     FileBytes({0, 0, 0, 0, 0, 0, -1, 1, 1000})},
    {"look, state, text and lettering not put into effect", FileBytes({0, 1, 1, 1, 1, 0, 0, 0, 1000}), "640,480", 0, 0,
     0, 0, 1000, DefaultFile},
    {"interval 0", FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 0}), "640,480", 0, 0, 0, 0, 0,
     FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"interval -150", FileBytes({0, 0, 0, 0, 0, 0, 0, 0, -150}), "640,480", 0, 0, 0, 0, -150,
     FileBytes({0, 0, 0, 0, 0, 0, 0, 0, -150})},
    {"interval 50", FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 50}), "640,480", 0, 0, 0, 0, 50,
     FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 50})},
    {"interval 20000", FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 20000}), "640,480", 0, 0, 0, 0, 20000,
     FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 20000})},
};

// Every test runs in its own temporary working folder, so the relative name "Option.Dat" never
// touches a shared folder.
class OptionsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }
    TemporaryWorkingFolder folder_;
};

TEST_F(OptionsFileTest, LoadsAndSavesEachCase)
{
    // One test body walks every row, so the fake platform and player state are reset for each row.
    for (const LoadCase& c : LoadCases) {
        SCOPED_TRACE(c.name);
        ResetFakeAndPlayer();
        // The previous row's SaveOptions left a file behind. Without this, the "no file" row would
        // load that file.
        std::filesystem::remove("Option.Dat");
        if (c.file)
            WriteFile(*c.file);

        LoadOptions();
        EXPECT_EQ(CallsTo("PlatformSetScreenSize").back(),
                  std::string("PlatformSetScreenSize(") + c.screenSize + ",16,60)");
        EXPECT_EQ(Options.sizeMode, c.sizeMode);
        EXPECT_EQ(MusicOff, c.musicOff);
        EXPECT_EQ(EffectsOff, c.effectsOff);
        EXPECT_EQ(AutoTurn, c.autoTurn);
        EXPECT_EQ(AutoInterval, c.interval);
        // The look, state, text and lettering switches are read from the file but stay at zero
        // after loading.
        EXPECT_EQ(LookSwitch | StateSwitch | TextOff | LetteringOff, 0);
        // Loading does not start the automatic-turn clock.
        EXPECT_EQ(AutoLastTime, 0);

        // Zero means the save succeeded. The failure tests below expect a nonzero result.
        EXPECT_EQ(SaveOptions(), 0);
        EXPECT_EQ(ReadFile(), c.savedFile);
    }
}

// Options itself holds the overlaid bytes. The state field gets 0x0505 from file bytes 8 and 9,
// and its high half stays at the default of zero. The interval lies wholly beyond the 10 bytes
// read, so it keeps 1000.
TEST_F(OptionsFileTest, ShortFileKeepsTheDefaultsHighBytes)
{
    WriteFile(Truncated(FileBytes({1, 1, 0x0505, 0, 0, 0, 0, 0, 0}), 10));
    LoadOptions();
    EXPECT_EQ(Options.look, 1);
    EXPECT_EQ(Options.state, 0x0505);
    EXPECT_EQ(Options.autoInterval, 1000);
}

// Saving writes the live globals, not the Options fields they came from. EffectsOff = -1 is
// written sign-extended to four bytes, and sizeMode is taken from Options.
TEST_F(OptionsFileTest, SaveWritesTheLiveSwitchesSignExtended)
{
    LoadOptions();
    LookSwitch = 1;
    StateSwitch = 1;
    TextOff = 1;
    LetteringOff = 1;
    MusicOff = 1;
    EffectsOff = -1;
    AutoTurn = 1;
    AutoInterval = 700;
    Options.sizeMode = 2;
    EXPECT_EQ(SaveOptions(), 0);
    EXPECT_EQ(ReadFile(), FileBytes({2, 1, 1, 1, 1, 1, -1, 1, 700}));
}

// A read-only file counts as absent when loading, so defaults come back even though its bytes
// could be read. Saving then fails and leaves the file byte for byte as it was.
TEST_F(OptionsFileTest, ReadOnlyFileGivesDefaultsAndStaysAsItWas)
{
    const Bytes stored = FileBytes({1, 0, 0, 0, 0, 1, 1, 1, 300});
    WriteFile(stored);
    chmod("Option.Dat", 0444);

    LoadOptions();
    EXPECT_EQ(Options.sizeMode, 0);
    EXPECT_EQ(MusicOff, 0);
    EXPECT_EQ(AutoInterval, 1000);
    EXPECT_NE(SaveOptions(), 0);
    EXPECT_EQ(ReadFile(), stored);
}

// While the lock is held, loading gives defaults and saving fails. Once the lock is released, the
// save writes the defaults with only MusicOff changed: size mode 0 and interval 1000 rather than
// the stored 2 and 300.
TEST_F(OptionsFileTest, FileHeldByAnotherProcessCountsAsUnopenable)
{
    const Bytes stored = FileBytes({2, 0, 0, 0, 0, 1, 0, 0, 300});
    WriteFile(stored);
    // A lock on another open file description stands for another process holding the file.
    const int other = open("Option.Dat", O_RDWR);
    ASSERT_EQ(flock(other, LOCK_EX), 0);

    LoadOptions();
    EXPECT_EQ(Options.sizeMode, 0);
    EXPECT_EQ(MusicOff, 0);
    MusicOff = 1;
    EXPECT_NE(SaveOptions(), 0);
    EXPECT_EQ(ReadFile(), stored);

    // Closing the other descriptor releases its flock.
    close(other);
    EXPECT_EQ(SaveOptions(), 0);
    EXPECT_EQ(ReadFile(), FileBytes({0, 0, 0, 0, 0, 1, 0, 0, 1000}));
}

// The folder's permissions are restored before the checks, so ReadFile and the fixture's cleanup
// can reach the folder. The empty listing shows that no file of any name was created.
TEST_F(OptionsFileTest, FolderThatCannotBeWrittenGetsNothing)
{
    chmod(".", 0555);
    EXPECT_NE(SaveOptions(), 0);
    chmod(".", 0755);
    EXPECT_FALSE(ReadFile().has_value());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 0);
}

// After a save that stops part-way, the previous 36 bytes must still be in place.
TEST_F(OptionsFileTest, SaveThatCannotCompleteLeavesThePreviousFileWhole)
{
    const Bytes stored = FileBytes({1, 1, 1, 1, 1, 1, 1, 1, 4200});
    WriteFile(stored);
    AutoInterval = 300;

    // A file-size limit below 36 bytes makes the write fail part-way, as a full disk does.
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = {20, previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const int32_t result = SaveOptions();
    // The limit and the handler are restored before the checks, so later file work in this process
    // is not cut short.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadFile(), stored);
    // A count of exactly one entry means only Option.Dat is in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << "no temporary file left behind";
}

}  // namespace
