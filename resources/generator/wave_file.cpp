/*
 * Builds the whole RIFF WAVE file in memory, little-endian, then writes it with WriteBytes. The
 * file holds a 16-byte PCM fmt chunk, the optional LIST/INFO name chunk on either side of the
 * data, and the data chunk. The RIFF size is written as 0 first and patched once the total length
 * is known.
 */
#include "wave_file.h"

#include "byte_file.h"

namespace {

void Put32(std::vector<unsigned char>& out, uint32_t v)
{
    PutLittleEndian(out, v, 4);
}

void Put16(std::vector<unsigned char>& out, uint16_t v)
{
    PutLittleEndian(out, v, 2);
}

void PutTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

void PutInfo(std::vector<unsigned char>& out, const std::string& name)
{
    uint32_t nameSize = static_cast<uint32_t>(name.size() + 1);  // with its terminating zero
    // Chunks are padded to even length: "Rain" is 4 bytes, 5 with its zero and 6 padded, so the
    // LIST size is 4 + 8 + 6 = 18.
    uint32_t padded = nameSize + (nameSize & 1);
    PutTag(out, "LIST");
    Put32(out, 4 + 8 + padded);
    PutTag(out, "INFO");
    PutTag(out, "INAM");
    Put32(out, nameSize);
    out.insert(out.end(), name.begin(), name.end());
    // Appends the terminating zero and any pad byte: padded − name.size() zeros.
    out.resize(out.size() + padded - name.size(), 0);
}

}  // namespace

bool WriteWave(const std::string& path, const WaveSound& sound)
{
    // Begun with its first tag: GCC 12 wrongly reports an overflow for the first insert into an
    // empty vector here.
    std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
    Put32(out, 0);  // filled in below
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint16_t>(sound.channels));
    Put32(out, static_cast<uint32_t>(sound.rate));
    // Byte rate and block align for 16-bit samples: 44100 Hz stereo gives 176400 bytes per second
    // and 4 bytes per frame.
    Put32(out, static_cast<uint32_t>(sound.rate * sound.channels * 2));
    Put16(out, static_cast<uint16_t>(sound.channels * 2));
    Put16(out, 16);
    if (sound.info == InfoPlace::BeforeData)
        PutInfo(out, sound.name);
    PutTag(out, "data");
    // Two bytes per sample, so the data size is always even and needs no pad byte.
    Put32(out, static_cast<uint32_t>(sound.samples.size() * 2));
    for (int16_t s : sound.samples)
        Put16(out, static_cast<uint16_t>(s));
    if (sound.info == InfoPlace::AfterData)
        PutInfo(out, sound.name);
    // The RIFF size counts everything after its own 8-byte header.
    uint32_t riffLength = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<unsigned char>(riffLength >> (8 * i));

    return WriteBytes(path, out);
}
