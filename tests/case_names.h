// Names of parameterised test cases, made from the words of the case's printed form (its
// PrintTo), so a case is named and printed from one description.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// "mode 1, cursor 802,607" becomes "Mode1Cursor802_607"; a minus sign before a digit reads
// "Minus". Characters other than ASCII letters and digits only separate words.
inline std::string NameFromWords(const std::string& text)
{
    std::string name;
    bool wordStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool nextIsDigit = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (c == '-' && wordStart && nextIsDigit) {
            name += "Minus";
            continue;
        }
        if (c >= 0x80 || !std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        if (wordStart && std::isdigit(c) && !name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
            name += '_';
        }
        name += static_cast<char>(wordStart ? std::toupper(c) : c);
        wordStart = false;
    }
    return name;
}

template <typename Case>
std::string PrintedName(const ::testing::TestParamInfo<Case>& info)
{
    return NameFromWords(::testing::PrintToString(info.param));
}

// For cases that are one number: the words, then the number ("effects off", 2 -> "EffectsOff2").
inline auto NumberAfter(const char* words)
{
    return [words](const ::testing::TestParamInfo<int>& info) {
        return NameFromWords(std::string(words) + " " + std::to_string(info.param));
    };
}
