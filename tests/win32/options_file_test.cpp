// The player's options file on the Win32 layer's file operations: the cases of the Linux table,
// a read-only file, and a file held open by another process (a handle opened here with no
// sharing gets the same answer from the system as another process's would).
#include <gtest/gtest.h>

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
#include "win32_layer.h"

namespace {

// Counts every entry in the working folder; the tests expect 1, the options file alone, so a save
// must leave no temporary or extra file behind.
int FilesInFolder()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("."), {}));
}

struct LoadCase {
    const char* name;
    // std::nullopt means no file is written before loading, while an empty Bytes writes a
    // zero-length file; both cases expect DefaultFile back.
    std::optional<Bytes> file;
    int32_t sizeMode;
    int8_t musicOff;
    int32_t interval;
    Bytes savedFile;  // after a run that changes nothing
};

// gtest calls this to print a case in failure messages, so only its name shows instead of its raw
// bytes.
void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.name;
}

const LoadCase LoadCases[] = {
    {"no_file", std::nullopt, 0, 0, 1000, DefaultFile},
    {"empty_file", Bytes{}, 0, 0, 1000, DefaultFile},
    {"ten_bytes", Truncated(FileBytes({1, 1, 0x0505, 0, 0, 0, 0, 0, 0}), 10), 1, 0, 1000,
     FileBytes({1, 0, 0, 0, 0, 0, 0, 0, 1000})},
    {"thirty_four_bytes",
     [] {
         // The two bytes read low byte first make 0x2710: 0x10 + 0x27 × 256 = 10000, the interval
         // this case expects, so a 34-byte file still gives the interval from offsets 32 and 33.
         Bytes b = Truncated(DefaultFile, 34);
         b[32] = 0x10;
         b[33] = 0x27;
         return b;
     }(),
     0, 0, 10000, FileBytes({0, 0, 0, 0, 0, 0, 0, 0, 10000})},
    {"forty_bytes",
     [] {
         Bytes b = FileBytes({2, 0, 0, 0, 0, 1, 1, 1, 500});
         // Four 0x77 bytes go past the 36; the expected saved file has none of them, so loading
         // ignores bytes past the fields and saving drops them.
         b.resize(40, 0x77);
         return b;
     }(),
     2, 1, 500, FileBytes({2, 0, 0, 0, 0, 1, 1, 1, 500})},
    {"size_mode_3", FileBytes({3, 0, 0, 0, 0, 0, 0, 0, 1000}), 0, 0, 1000, DefaultFile},
    {"switch_by_its_low_byte", FileBytes({0, 0, 0, 0, 0, 256, 0, 0, 1000}), 0, 0, 1000, DefaultFile},
    {"interval_minus_150", FileBytes({0, 0, 0, 0, 0, 0, 0, 0, -150}), 0, 0, -150,
     FileBytes({0, 0, 0, 0, 0, 0, 0, 0, -150})},
};

class OptionsFileLoadTest : public ::testing::TestWithParam<LoadCase> {
protected:
    // Options, MusicOff and AutoInterval are globals, so each case resets them; folder_ is a
    // member built before SetUp, so each case starts in an empty folder of its own.
    void SetUp() override { ResetFakeAndPlayer(); }
    TemporaryWorkingFolder folder_;
};

TEST_P(OptionsFileLoadTest, LoadsAndSavesTheCase)
{
    const LoadCase& c = GetParam();
    if (c.file)
        WriteFile(*c.file);
    LoadOptions();
    EXPECT_EQ(Options.sizeMode, c.sizeMode);
    EXPECT_EQ(MusicOff, c.musicOff);
    EXPECT_EQ(AutoInterval, c.interval);
    // SaveOptions gives 0 on success and a Win32 error code otherwise, as the tests below expect.
    EXPECT_EQ(SaveOptions(), 0);
    EXPECT_EQ(ReadFile(), c.savedFile);
    EXPECT_EQ(FilesInFolder(), 1) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(LinuxTable, OptionsFileLoadTest, ::testing::ValuesIn(LoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

class OptionsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFakeAndPlayer(); }
    TemporaryWorkingFolder folder_;
};

TEST_F(OptionsFileTest, ReadOnlyFileGivesDefaultsAndIsNeverWritten)
{
    const Bytes stored = FileBytes({1, 0, 0, 0, 0, 1, 1, 1, 300});
    WriteFile(stored);
    // The attribute makes the system refuse opens for writing; TemporaryWorkingFolder clears it
    // again before removing the folder.
    ASSERT_TRUE(SetFileAttributesW(L"Option.Dat", FILE_ATTRIBUTE_READONLY));
    LoadOptions();
    // Though the file holds 1 and 300, the test expects the defaults 0 and 1000 to be loaded.
    EXPECT_EQ(Options.sizeMode, 0);
    EXPECT_EQ(AutoInterval, 1000);
    EXPECT_EQ(SaveOptions(), static_cast<int32_t>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadFile(), stored);
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(OptionsFileTest, FileHeldOpenByAnotherProcessCountsAsUnopenable)
{
    const Bytes stored = FileBytes({2, 0, 0, 0, 0, 1, 0, 0, 300});
    WriteFile(stored);
    // With a share mode of 0, any further open of the file fails with ERROR_SHARING_VIOLATION
    // until this handle is closed.
    HANDLE other = CreateFileW(L"Option.Dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    LoadOptions();
    EXPECT_EQ(Options.sizeMode, 0);
    EXPECT_EQ(MusicOff, 0);
    // A change after the failed load: the last expected bytes carry this 1 with the loaded
    // defaults 0 and 1000, not the stored 2 and 300.
    MusicOff = 1;
    EXPECT_EQ(SaveOptions(), static_cast<int32_t>(ERROR_SHARING_VIOLATION));
    // Closed before the file is read back and saved again, so the second save meets no other
    // handle.
    CloseHandle(other);
    EXPECT_EQ(ReadFile(), stored);
    EXPECT_EQ(FilesInFolder(), 1);
    EXPECT_EQ(SaveOptions(), 0);
    EXPECT_EQ(ReadFile(), FileBytes({0, 0, 0, 0, 0, 1, 0, 0, 1000}));
}

TEST_F(OptionsFileTest, FileOpenedWithSharingByAnotherProcessIsStillNotTouched)
{
    const Bytes stored = FileBytes({1, 0, 0, 0, 0, 0, 0, 0, 300});
    WriteFile(stored);
    // Read and write sharing would let another open succeed, yet the test expects defaults on
    // load, a failing save and the stored bytes untouched.
    HANDLE other = CreateFileW(L"Option.Dat", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    LoadOptions();
    EXPECT_EQ(Options.sizeMode, 0);
    EXPECT_NE(SaveOptions(), 0);
    CloseHandle(other);
    EXPECT_EQ(ReadFile(), stored);
}

TEST_F(OptionsFileTest, SaveReplacesALongerFileWithTheThirtySixBytes)
{
    // A 100-byte file of 0x55; the expected result is the shorter FileBytes image, so the save
    // must shrink the file, and the two 0x55 entries are places the test never sets.
    WriteFile(Bytes(100, 0x55));
    LoadOptions();
    LookSwitch = 1;
    EffectsOff = -1;
    AutoInterval = 700;
    Options.sizeMode = 2;
    EXPECT_EQ(SaveOptions(), 0);
    EXPECT_EQ(ReadFile(), FileBytes({2, 1, 0, 0, 0, 0x55, -1, 0x55, 700}));
}

}  // namespace
