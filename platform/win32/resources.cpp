// The program's own resources, found by type name and 16-bit id.
#include "resources.h"
#include "windows_api.h"

#include "utf16.h"

bool FindResourceBytes(const char* type, int id, const unsigned char** bytes, uint32_t* size)
{
    if (!type || !type[0]) {
        return false;
    }
    HMODULE program = GetModuleHandleW(nullptr);
    // Only the low 16 bits of id count, so 0x10065 looks up resource 101.
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id & 0xFFFF), Utf16(type).c_str());
    HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
    const void* locked = loaded ? LockResource(loaded) : nullptr;
    // A missing, unloadable or unlockable resource ends here, with bytes and size left untouched.
    if (!locked) {
        return false;
    }
    *bytes = static_cast<const unsigned char*>(locked);
    *size = SizeofResource(program, found);
    return true;
}
