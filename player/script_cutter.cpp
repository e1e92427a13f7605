// Cutting an episode's script into pages: text lines gathered until a marker, whose
// following number token is the page's sound-effect cue.
#include <climits>
#include <cstring>

#include "player.h"
#include "player_state.h"

namespace {

const char* const EmptyText = "";

enum class Marker { None, KeepPicture, NextPicture, PreviousPicture, Black };

Marker MarkerOf(const char* token)
{
    if (token == nullptr)
        return Marker::None;
    if (std::strcmp(token, "SC") == 0)
        return Marker::KeepPicture;
    if (std::strcmp(token, "CG") == 0)
        return Marker::NextPicture;
    if (std::strcmp(token, "CGR") == 0)
        return Marker::PreviousPicture;
    // With text off, "C" and "BK" pages are read as text of the surrounding page.
    if (TextOff != 0)
        return Marker::None;
    if (std::strcmp(token, "C") == 0)
        return Marker::KeepPicture;
    if (std::strcmp(token, "BK") == 0)
        return Marker::Black;
    return Marker::None;
}

}  // namespace

// Decimal text to integer as the C runtime reads it: blanks, a sign, then digits up to the
// first other character; no digits give 0 and the value is clamped to 32 bits.
int32_t DecimalTokenValue(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = (*p++ == '-');
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > int64_t{INT32_MAX} + 1)
            value = int64_t{INT32_MAX} + 1;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

void CutScript(const char* const* table)
{
    int32_t pictureNumber = EpisodeRanges[Episode].first;
    for (const char*& line : ScriptLines)
        line = EmptyText;
    PageCount = 0;
    int32_t gathered = 0;

    for (int k = 0; k < ScriptSlots; ++k) {
        const char* token = table[k];
        ScriptLines[k] = token != nullptr ? token : EmptyText;
        const Marker marker = MarkerOf(token);
        if (marker == Marker::None) {
            if (std::strcmp(ScriptLines[k], "END") == 0)
                return;
            ++gathered;
            continue;
        }
        const int32_t page = PageCount;
        PageFirstLine[page] = k - gathered;
        PageLineCount[page] = gathered;
        switch (marker) {
        case Marker::NextPicture: ++pictureNumber; break;
        case Marker::PreviousPicture: --pictureNumber; break;
        default: break;
        }
        PagePictureNumber[page] = marker == Marker::Black ? -1 : pictureNumber;
        PageCount = page + 1;
        gathered = 0;
        // A marker in the last slot has no number token inside the table: cue 0, and the
        // cut ends there.
        if (k + 1 >= ScriptSlots) {
            PageCue[page] = 0;
            return;
        }
        PageCue[page] = DecimalTokenValue(table[k + 1]);
        ++k;  // the number token keeps its empty line and is neither a marker nor "END"
    }
}
