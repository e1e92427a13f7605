// A recording fake of the platform: every call is kept as text with its arguments, in order,
// and the test scripts the clock, the input, the load results and the question box's answer.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform.h"

struct FakePlatform {
    std::vector<std::string> calls;

    // Results the test scripts.
    int initResult = 0;
    std::deque<int> processMessagesResults;  // 0 once they run out
    std::deque<int> clockReadings;           // then `clock` on every further reading
    int clock = 0;
    bool escapeHeld = false;
    int padBits = 0;
    int mouseButtons = 0;
    int mouseX = 0;
    int mouseY = 0;
    int wheelCount = 0;  // handed out (and reset) by PlatformWheelDelta(1)
    bool joystickPresent = false;
    uint32_t joystickButtons = 0;
    int messageBoxAnswer = MessageBoxAnswerNo;
    std::set<int> failingPictureIds;
    std::set<int> failingSoundIds;

    // Handles given out, and those still live.
    int nextHandle = 1;
    std::set<int> livePictures;
    std::set<int> liveSounds;
};

extern FakePlatform Fake;

// A fresh fake and the player's state as at process start.
void ResetFakeAndPlayer();

// The recorded calls whose text starts with the operation's name.
std::vector<std::string> CallsTo(const std::string& operation);
// The recorded calls from index `from` on, and the index of the next call to come.
std::vector<std::string> CallsSince(size_t from);
size_t CallMark();

// Recorded calls, each as its text.
using Calls = std::vector<std::string>;

// Two runs of recorded calls, one after the other.
inline std::vector<std::string> operator+(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
