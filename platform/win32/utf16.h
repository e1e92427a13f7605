// UTF-8 to the UTF-16 of the wide API (utf16.cpp).
#pragma once

#include <string>

std::wstring Utf16(const char* utf8);
