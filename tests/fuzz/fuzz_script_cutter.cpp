// Fuzzing the script cutter. The input, split on NUL or newline, fills a script table; the
// table is cut for every episode with text on and off, and the page table must stay inside the
// script whatever the tokens are.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "player.h"
#include "player_state.h"

namespace {

// A token of the single byte 1 to 6 stands for one of the words the cutter looks for, so that
// the fuzzer meets them often; the single byte 7 leaves its slot without a token.
const char* const Words[] = {"SC", "C", "CG", "CGR", "BK", "END"};
constexpr char NoTokenByte = 7;

void Require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Splits the text into tokens; with `atEnd` they fill the last slots of the table, so that
// short inputs reach slot 999 too.
void FillTable(std::vector<char>& text, bool atEnd, const char* table[ScriptSlots])
{
    std::vector<const char*> tokens;
    size_t start = 0;
    const size_t size = text.size() - 1;  // the last byte is the added terminator
    for (size_t i = 0; i <= size && tokens.size() < ScriptSlots; ++i) {
        if (i < size && text[i] != '\0' && text[i] != '\n')
            continue;
        text[i] = '\0';
        const char* token = &text[start];
        if (i - start == 1 && token[0] >= 1 && token[0] <= 6)
            token = Words[token[0] - 1];
        if (i - start == 1 && token[0] == NoTokenByte)
            token = nullptr;
        tokens.push_back(token);
        start = i + 1;
    }
    const size_t first = atEnd ? ScriptSlots - tokens.size() : 0;
    for (size_t k = 0; k < tokens.size(); ++k)
        table[first + k] = tokens[k];
}

void CheckPages(const char* const table[ScriptSlots])
{
    Require(PageCount >= 0 && PageCount <= ScriptSlots / 2);
    int32_t nextFree = 0;  // pages follow one another, each after the previous one's marker
    for (int p = 0; p < PageCount; ++p) {
        const int32_t first = PageFirstLine[p];
        const int32_t count = PageLineCount[p];
        Require(count >= 0 && first >= nextFree && first + count < ScriptSlots);
        // A line is the table's own token; a slot without one reads as an empty line.
        for (int32_t k = first; k < first + count; ++k) {
            Require(table[k] != nullptr ? ScriptLines[k] == table[k] : *ScriptLines[k] == '\0');
        }
        nextFree = first + count + 2;
    }
    for (const char* line : ScriptLines)
        Require(line != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses where the tokens go; the rest are the tokens.
    const bool atEnd = (data[0] & 1) != 0;
    std::vector<char> text(data + 1, data + size);
    text.push_back('\0');
    const char* table[ScriptSlots] = {};
    FillTable(text, atEnd, table);
    for (int episode = 0; episode < EpisodeCount; ++episode) {
        for (int8_t textOff : {0, 1}) {
            Episode = episode;
            TextOff = textOff;
            CutScript(table);
            CheckPages(table);
        }
    }
    return 0;
}
