// A check both layers' picture tests make.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform.h"
#include "read_log.h"

// A black page loads its missing id on purpose at every visit; the log names each missing id
// once a run.
inline void ExpectMissingPicturesLoggedOnceARun()
{
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_EQ(PlatformLoadPictureResource(109, "CG"), -1);
        EXPECT_EQ(PlatformLoadPictureResource(2909, "CG"), -1);
    }
    const std::string log = ReadLog();
    for (const char* line : {"CG 109: no such resource", "CG 2909: no such resource"}) {
        const size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << line << "\n" << log;
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << line << " logged again\n" << log;
    }
}
