// The options file "Option.Dat": the nine fields of the options record, 36 bytes,
// little-endian, read over the defaults at start-up and written back at exit.
#include <cstdint>

#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

const char OptionsFileName[] = "Option.Dat";
// Nine fields of four bytes each.
constexpr int OptionsFileSize = 36;
constexpr int FieldCount = 9;

// Field f fills bytes 4f to 4f+3, lowest byte first; for example, autoInterval 1000 (0x3E8) is
// written as E8 03 00 00 at offset 32.
void EncodeOptions(const OptionsRecord& record, unsigned char bytes[OptionsFileSize])
{
    const int32_t fields[FieldCount] = {record.sizeMode,   record.look,         record.state,
                                        record.textOff,    record.letteringOff, record.musicOff,
                                        record.effectsOff, record.autoTurn,     record.autoInterval};
    for (int f = 0; f < FieldCount; ++f) {
        const uint32_t value = static_cast<uint32_t>(fields[f]);
        for (int b = 0; b < 4; ++b)
            bytes[4 * f + b] = static_cast<unsigned char>(value >> (8 * b));
    }
}

// The inverse of EncodeOptions; the round trip through uint32_t keeps negative values, so FF FF FF
// FF decodes back to -1.
void DecodeOptions(const unsigned char bytes[OptionsFileSize], OptionsRecord& record)
{
    int32_t* const fields[FieldCount] = {&record.sizeMode,   &record.look,         &record.state,
                                         &record.textOff,    &record.letteringOff, &record.musicOff,
                                         &record.effectsOff, &record.autoTurn,     &record.autoInterval};
    for (int f = 0; f < FieldCount; ++f) {
        uint32_t value = 0;
        for (int b = 0; b < 4; ++b)
            value |= static_cast<uint32_t>(bytes[4 * f + b]) << (8 * b);
        *fields[f] = static_cast<int32_t>(value);
    }
}

}  // namespace

void LoadOptions()
{
    Options = {0, 0, 0, 0, 0, 0, 0, 0, DefaultAutoInterval};
    unsigned char bytes[OptionsFileSize];
    // The defaults are encoded first so that any bytes the read leaves untouched decode back to
    // their default values.
    EncodeOptions(Options, bytes);

    // A short file replaces only the bytes it holds, from offset 0 on.
    if (PlatformReadOptionsFile(OptionsFileName, bytes, OptionsFileSize) >= 0)
        DecodeOptions(bytes, Options);

    int width = 640;
    int height = 480;
    // Any sizeMode other than 1 or 2, whether from a bad file or a missing one, falls back to
    // 640x480 and is stored as 0, so a later SaveOptions writes a known mode.
    if (Options.sizeMode == 1) {
        width = 960;
        height = 720;
    } else if (Options.sizeMode == 2) {
        width = 1280;
        height = 960;
    } else {
        Options.sizeMode = 0;
    }
    PlatformSetScreenSize(width, height, 16, 60);

    // Only the low-order byte of a switch counts; the interval is taken as it stands.
    MusicOff = static_cast<int8_t>(Options.musicOff & 0xFF);
    EffectsOff = static_cast<int8_t>(Options.effectsOff & 0xFF);
    AutoTurn = static_cast<int8_t>(Options.autoTurn & 0xFF);
    AutoInterval = Options.autoInterval;
}

// Copies the live switches into Options and writes the record. It leaves sizeMode as LoadOptions
// or ConfirmWindowSize set it, and returns the platform write's result.
int32_t SaveOptions()
{
    Options.look = LookSwitch;
    Options.state = StateSwitch;
    Options.textOff = TextOff;
    Options.letteringOff = LetteringOff;
    Options.musicOff = MusicOff;
    Options.effectsOff = EffectsOff;
    Options.autoTurn = AutoTurn;
    Options.autoInterval = AutoInterval;

    unsigned char bytes[OptionsFileSize];
    EncodeOptions(Options, bytes);
    return PlatformWriteOptionsFile(OptionsFileName, bytes, OptionsFileSize);
}
