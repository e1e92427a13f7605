// The program's own resources (resources.cpp).
#pragma once

#include <cstdint>

// The bytes of a resource of the program ("CG", "MUSIC", "SE"), which live as long as the
// process; false when there is none.
bool FindResourceBytes(const char* type, int id, const unsigned char** bytes, uint32_t* size);
