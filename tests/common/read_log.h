// The layer's "Log.txt" in the working folder, read whole.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadLog()
{
    std::ifstream file("Log.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
