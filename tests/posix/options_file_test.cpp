// The options file by POSIX rules, on real files in a temporary folder: locks that fail, a
// folder that takes no new file, the old file's owner and mode, links, and the temporary files
// a killed save leaves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "options_file.h"
#include "options_file_bytes.h"
#include "platform.h"
#include "temp_folder.h"

namespace {

// Every save is checked by comparing the whole file with NewContent, so any of these four extra
// bytes left at the end would fail that comparison.
const Bytes OldContent(40, 0x11);  // longer than a record: a rewrite must cut it to 36
// The bytes run 1, 2, … 36 in order, so a partial, shifted or doubled write shows up when the
// whole file is compared.
const Bytes NewContent = [] {
    Bytes bytes(36);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i + 1);
    return bytes;
}();

// The result is 0 on success; the loop test compares it with ELOOP, so a failure returns an errno
// value.
int Save()
{
    return PlatformWriteOptionsFile("Option.Dat", NewContent.data(), static_cast<int>(NewContent.size()));
}

int Read(Bytes& bytes)
{
    // The buffer is reset to 36 zeros on each call, so a short read leaves zeros rather than bytes
    // from an earlier call.
    bytes.assign(36, 0);
    return PlatformReadOptionsFile("Option.Dat", bytes.data(), static_cast<int>(bytes.size()));
}

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    // Only names are kept, and directory_iterator skips "." and "..", so the set shows exactly
    // which files a save left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

struct stat Status(const char* path)
{
    struct stat status {};
    // lstat, not stat, so a link reports itself (the S_ISLNK checks) and not its target; a failure
    // is recorded with the path, and the zeroed struct is returned.
    EXPECT_EQ(lstat(path, &status), 0) << path;
    return status;
}

class PosixOptionsFileTest : public ::testing::Test {
protected:
    // Resets the lock function with nullptr after each test, so a failing lock one test installs
    // does not reach the next test.
    void TearDown() override { OptionsFileSetLockFunction(nullptr); }
    TemporaryWorkingFolder folder_;
};

// A lock that fails for another reason than "would block" does not mean another process holds
// the file: the file is read and saved without the lock.
struct LockCase {
    const char* name;
    int error;
    // True when the error must make the read return -1, the save fail and the file stay as it was.
    bool heldByAnother;
};

void PrintTo(const LockCase& c, std::ostream* out)
{
    *out << c.name;
}

// A plain function pointer carries no state, so the error FailingLock reports lives here and is
// set before the function is installed.
int lockError = 0;
int FailingLock(int, int)
{
    // Every call fails with the chosen errno, whatever descriptor and operation it is given.
    errno = lockError;
    return -1;
}

class LockErrorTest : public PosixOptionsFileTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockErrorTest, OnlyWouldBlockMeansHeld)
{
    WriteFile(OldContent);
    lockError = GetParam().error;
    OptionsFileSetLockFunction(FailingLock);

    Bytes bytes;
    // The read runs before the save, and both run under the failing lock.
    const int read = Read(bytes);
    const int saved = Save();
    if (GetParam().heldByAnother) {
        EXPECT_EQ(read, -1);
        EXPECT_NE(saved, 0);
        EXPECT_EQ(ReadFile(), OldContent);
    } else {
        EXPECT_EQ(read, 36);
        // Only the first 36 of the 40 old bytes fit the read buffer.
        EXPECT_EQ(bytes, Bytes(OldContent.begin(), OldContent.begin() + 36));
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(ReadFile(), NewContent);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, LockErrorTest,
                         ::testing::Values(LockCase{"NoLocksAvailable", ENOLCK, false},
                                           LockCase{"NotSupported", EOPNOTSUPP, false},
                                           LockCase{"WouldBlock", EWOULDBLOCK, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PosixOptionsFileTest, FolderThatTakesNoNewFileGetsTheWritableFileRewrittenInPlace)
{
    WriteFile(OldContent);
    const ino_t before = Status("Option.Dat").st_ino;
    // With mode 0555 no new file can be made in the folder, so the save cannot write a temporary
    // file and rename it. The unchanged inode and the single entry prove that the existing file
    // was written in place.
    chmod(".", 0555);
    EXPECT_EQ(Save(), 0);
    chmod(".", 0755);
    EXPECT_EQ(ReadFile(), NewContent);
    EXPECT_EQ(Status("Option.Dat").st_ino, before);
    EXPECT_EQ(Entries("."), std::set<std::string>{"Option.Dat"});
}

TEST_F(PosixOptionsFileTest, FolderThatTakesNoNewFileAndAReadOnlyFileGetNothing)
{
    WriteFile(OldContent);
    chmod("Option.Dat", 0444);
    chmod(".", 0555);
    // With the file read-only and the folder closed, the save cannot write in place or replace the
    // file. It must report an error and leave the old bytes.
    EXPECT_NE(Save(), 0);
    chmod(".", 0755);
    EXPECT_EQ(ReadFile(), OldContent);
}

struct ModeCase {
    const char* name;
    mode_t mode;
};

void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.name << " (" << std::oct << c.mode << ")";
}

class KeptModeTest : public PosixOptionsFileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(KeptModeTest, SaveKeepsTheOldFilesMode)
{
    // The mask 022 would leave a fresh 0666 file at 0644. Group or other write bits survive only
    // if the save copies the old file's mode. The mask is put back before the checks.
    const mode_t previousMask = umask(022);
    WriteFile(OldContent);
    chmod("Option.Dat", GetParam().mode);
    const int saved = Save();
    umask(previousMask);
    EXPECT_EQ(saved, 0);
    // Masking with 07777 drops the file-type bits that st_mode also holds.
    EXPECT_EQ(Status("Option.Dat").st_mode & 07777, GetParam().mode);
    EXPECT_EQ(ReadFile(), NewContent);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptModeTest,
                         ::testing::Values(ModeCase{"OwnerOnly", 0600}, ModeCase{"GroupWritable", 0664},
                                           ModeCase{"AllWritable", 0666}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PosixOptionsFileTest, NewFileTakesTheModeOfTheMask)
{
    const mode_t previousMask = umask(027);
    const int saved = Save();
    umask(previousMask);
    EXPECT_EQ(saved, 0);
    // With no old file, 0640 is what the mask 027 leaves of 0666 (0666 & ~027).
    EXPECT_EQ(Status("Option.Dat").st_mode & 07777, 0640u);
}

TEST_F(PosixOptionsFileTest, SaveKeepsTheOldFilesOwnerWherePermitted)
{
    // Only root can chown to other ids, so elsewhere the test is skipped rather than failed.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    WriteFile(OldContent);
    ASSERT_EQ(chown("Option.Dat", 4242, 4343), 0);
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(Status("Option.Dat").st_uid, 4242u);
    EXPECT_EQ(Status("Option.Dat").st_gid, 4343u);
}

// The link points into a folder of its own; the working folder takes no new file, so the save
// can only succeed by making its temporary file beside the target.
TEST_F(PosixOptionsFileTest, ALinkKeepsPointingAtItsTargetWhichIsReplaced)
{
    std::filesystem::create_directory("store");
    WriteFile(OldContent, "store/options");
    const ino_t before = Status("store/options").st_ino;
    std::filesystem::create_symlink("store/options", "Option.Dat");
    chmod(".", 0555);
    EXPECT_EQ(Save(), 0);
    chmod(".", 0755);
    EXPECT_TRUE(S_ISLNK(Status("Option.Dat").st_mode));
    EXPECT_EQ(std::filesystem::read_symlink("Option.Dat"), "store/options");
    EXPECT_EQ(ReadFile("store/options"), NewContent);
    // A new inode shows that a temporary file made in store was renamed over the target.
    EXPECT_NE(Status("store/options").st_ino, before) << "replaced, not rewritten in place";
    EXPECT_EQ(Entries("store"), std::set<std::string>{"options"});
}

TEST_F(PosixOptionsFileTest, AChainOfRelativeLinksAndADanglingLinkLeadToTheirTarget)
{
    std::filesystem::create_directories("a/b");
    std::filesystem::create_symlink("a/link", "Option.Dat");
    // Option.Dat → a/link → b/options, read relative to a/. The save must resolve each link from
    // its own folder, create a/b/options and keep both links.
    std::filesystem::create_symlink("b/options", "a/link");  // relative to a/, and missing
    EXPECT_EQ(Save(), 0);
    EXPECT_TRUE(S_ISLNK(Status("Option.Dat").st_mode));
    EXPECT_TRUE(S_ISLNK(Status("a/link").st_mode));
    EXPECT_EQ(ReadFile("a/b/options"), NewContent);
}

TEST_F(PosixOptionsFileTest, ALoopOfLinksIsNotSaved)
{
    // The link names itself, so resolving it never ends and the save must return ELOOP.
    std::filesystem::create_symlink("Option.Dat", "Option.Dat");
    EXPECT_EQ(Save(), ELOOP);
}

TEST_F(PosixOptionsFileTest, StaleTemporariesOfExactlyThePatternAreRemoved)
{
    // The stale names are the file name, a dot and exactly six letters or digits ("XXXXXX"
    // included). The kept names miss by one length, an underscore, the separator, the base name or
    // letter case.
    const std::vector<std::string> stale = {"Option.Dat.a1B2c3", "Option.Dat.XXXXXX"};
    const std::vector<std::string> kept = {"Option.Dat",        "Option.Dat.a1B2c",  "Option.Dat.a1B2c34",
                                           "Option.Dat.a1_2c3", "Option.Dat-a1B2c3", "Other.Dat.a1B2c3",
                                           "option.dat.a1B2c3"};
    for (const auto& name : stale)
        WriteFile(OldContent, name);
    for (const auto& name : kept)
        WriteFile(OldContent, name);
    // "folder" and "linked" are six letters, so only the entry's kind keeps these two.
    std::filesystem::create_directory("Option.Dat.folder");
    std::filesystem::create_symlink("Option.Dat", "Option.Dat.linked");
    // One that a save in progress holds is not stale.
    WriteFile(OldContent, "Option.Dat.saving");
    const int saving = open("Option.Dat.saving", O_RDONLY);
    // The lock is held on its own descriptor until after the removal. The name fits the pattern,
    // so only the lock keeps the file.
    ASSERT_EQ(flock(saving, LOCK_EX), 0);

    Bytes bytes;
    Read(bytes);
    // 2 counts exactly the two stale files.
    EXPECT_EQ(OptionsFileRemoveStaleTemporaries(), 2);
    close(saving);

    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert({"Option.Dat.folder", "Option.Dat.linked", "Option.Dat.saving"});
    EXPECT_EQ(Entries("."), expected);
}

TEST_F(PosixOptionsFileTest, StaleTemporariesLieBesideALinksTarget)
{
    std::filesystem::create_directory("store");
    WriteFile(OldContent, "store/options");
    WriteFile(OldContent, "store/options.Ab12Cd");
    WriteFile(OldContent, "Option.Dat.Ab12Cd");
    std::filesystem::create_symlink("store/options", "Option.Dat");
    Bytes bytes;
    Read(bytes);
    // store/options.Ab12Cd follows the pattern of the target's name and is removed (the 1).
    // Option.Dat.Ab12Cd follows only the link's name and stays.
    EXPECT_EQ(OptionsFileRemoveStaleTemporaries(), 1);
    EXPECT_EQ(Entries("store"), std::set<std::string>{"options"});
    EXPECT_TRUE(std::filesystem::exists("Option.Dat.Ab12Cd")) << "not the pattern of the file saved";
}

}  // namespace
