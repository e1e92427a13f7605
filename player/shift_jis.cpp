#include "player.h"

// The player keeps its texts in UTF-8; layout counts them as code page 932 does: one byte for
// ASCII and the half-width katakana (U+FF61..U+FF9F), two for every other character.
int32_t ShiftJisLength(const char* utf8)
{
    int32_t bytes = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        uint32_t codePoint;
        int length;
        if (*p < 0x80) {
            codePoint = *p;
            length = 1;
        } else if ((*p & 0xE0) == 0xC0) {
            codePoint = *p & 0x1F;
            length = 2;
        } else if ((*p & 0xF0) == 0xE0) {
            codePoint = *p & 0x0F;
            length = 3;
        } else {
            codePoint = *p & 0x07;
            length = 4;
        }
        int i = 1;
        for (; i < length && (p[i] & 0xC0) == 0x80; ++i)
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        p += i;  // a truncated sequence counts as one character
        const bool singleByte = codePoint < 0x80 || (codePoint >= 0xFF61 && codePoint <= 0xFF9F);
        bytes += singleByte ? 1 : 2;
    }
    return bytes;
}
