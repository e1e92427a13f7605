// The Win32 layer started for one test in a fresh working folder of its own (for "Log.txt").
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "windows_api.h"

#include "canvas.h"
#include "canvas_pixels.h"
#include "platform.h"
#include "read_log.h"

// A fresh temporary folder made the working folder for the life of the object.
class TemporaryWorkingFolder {
public:
    TemporaryWorkingFolder()
    {
        previous_ = std::filesystem::current_path();
        wchar_t base[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH, base);
        for (unsigned attempt = GetTickCount();; ++attempt) {
            path_ = std::filesystem::path(base) /
                    ("marrowick-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt));
            if (CreateDirectoryW(path_.c_str(), nullptr)) {
                break;
            }
        }
        std::filesystem::current_path(path_);
    }
    ~TemporaryWorkingFolder()
    {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);  // read-only files too
        }
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryWorkingFolder(const TemporaryWorkingFolder&) = delete;
    TemporaryWorkingFolder& operator=(const TemporaryWorkingFolder&) = delete;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Runs the window's messages, as the start of a frame does.
inline int Frame()
{
    return PlatformProcessMessages();
}

class Win32Layer : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformSetCaption("Marrowick 体験版 Ver1.0");
        PlatformSetScreenSize(640, 480, 16, 60);
        ChangeWindowMode(1);
        ASSERT_EQ(PlatformInit(), 0) << ReadLog();
    }
    void TearDown() override { PlatformEnd(); }

    TemporaryWorkingFolder folder_;
};
