// Sounds: WAVE resources of the embedded catalogue loaded through SDL_mixer. Each sound owns
// one mixer channel, so it never sounds twice at once, and keeps the volume it starts with.
#include "sounds.h"

#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <map>

#include "audio_device.h"
#include "catalogue.h"
#include "gain.h"
#include "log.h"
#include "platform.h"
#include "sound_decode.h"

namespace {

struct Sound {
    Mix_Chunk* chunk;
    int channel;
    int volume;  // 0..255, applied when the sound starts
};

std::map<int, Sound> sounds;
int nextSound = 1;
bool reportedNoAudio = false;

Sound* LiveSound(int handle)
{
    if (!LayerAudioReady())
        return nullptr;
    auto found = sounds.find(handle);
    return found == sounds.end() ? nullptr : &found->second;
}

bool ChannelTaken(int channel)
{
    for (const auto& [handle, sound] : sounds)
        if (sound.channel == channel)
            return true;
    return false;
}

// The lowest mixer channel no live sound owns, allocated when needed.
int FreeChannel()
{
    int channel = 0;
    while (ChannelTaken(channel))
        ++channel;
    if (channel >= Mix_AllocateChannels(-1))
        Mix_AllocateChannels(channel + 1);
    return channel;
}

Uint16 DeviceFormat()
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return format;
}

// A channel effect that scales the sound's samples by its gain: finer than the mixer's own
// 0..128 volume steps, which are too coarse for small volumes. The gain travels in the user
// pointer itself, as a 16.16 fixed-point number, so the audio thread reads nothing that a
// release or the end of the program could free under it.
constexpr float GainUnit = 65536;

void* GainToPointer(float gain)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(std::lround(gain * GainUnit)));
}

void ApplyGain(int, void* stream, int length, void* gainPointer)
{
    const float gain = static_cast<float>(reinterpret_cast<uintptr_t>(gainPointer)) / GainUnit;
    const Uint16 format = DeviceFormat();
    if (format == AUDIO_S16SYS) {
        auto* samples = static_cast<Sint16*>(stream);
        for (int i = 0; i < length / 2; ++i)
            samples[i] = static_cast<Sint16>(std::lround(samples[i] * gain));
    } else if (format == AUDIO_F32SYS) {
        auto* samples = static_cast<float*>(stream);
        for (int i = 0; i < length / 4; ++i)
            samples[i] *= gain;
    }
}

}  // namespace

int PlatformLoadSoundResource(int id, const char* type, int)
{
    const int resourceId = id & 0xFFFF;
    const char* typeName = type ? type : "(none)";
    if (!LayerAudioReady()) {
        if (!reportedNoAudio)
            LayerLog("Sound: no audio device, no sound is loaded");
        reportedNoAudio = true;
        return -1;
    }
    const EmbeddedResource* resource = FindEmbeddedResource(type, resourceId);
    if (!resource) {
        LayerLog("Sound %s %d: no such resource", typeName, resourceId);
        return -1;
    }
    Mix_Chunk* chunk = LoadSoundBytes(resource->data, resource->size);
    if (!chunk) {
        LayerLog("Sound %s %d: cannot load (%s)", typeName, resourceId, Mix_GetError());
        return -1;
    }
    if (nextSound == INT_MAX) {
        Mix_FreeChunk(chunk);
        LayerLog("Sound %s %d: out of handles", typeName, resourceId);
        return -1;
    }
    const int handle = nextSound++;
    sounds[handle] = Sound{chunk, FreeChannel(), 255};
    return handle;
}

int PlatformSetVolume(int volume, int sound)
{
    Sound* live = LiveSound(sound);
    if (!live)
        return -1;
    live->volume = volume;
    return 0;
}

int PlatformPlaySound(int sound, int playType, int fromStart)
{
    Sound* live = LiveSound(sound);
    if (!live)
        return -1;
    // Without fromStart a sound that is sounding goes on; a silent one starts from its
    // beginning, since the mixer keeps no position to resume from.
    if (!fromStart && Mix_Playing(live->channel))
        return 0;
    // Halting also removes the channel's effects, the gain of an earlier start among them.
    Mix_HaltChannel(live->channel);
    const float gain = GainOfVolume(live->volume);
    const Uint16 format = DeviceFormat();
    const bool preciseGain = format == AUDIO_S16SYS || format == AUDIO_F32SYS;
    Mix_VolumeChunk(live->chunk, preciseGain ? MIX_MAX_VOLUME : static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    Mix_Volume(live->channel, MIX_MAX_VOLUME);
    if (preciseGain && gain < 1)
        Mix_RegisterEffect(live->channel, ApplyGain, nullptr, GainToPointer(gain));
    const int loops = playType == PlatformPlayLoop ? -1 : 0;
    return Mix_PlayChannel(live->channel, live->chunk, loops) == -1 ? -1 : 0;
}

int PlatformStopSound(int sound)
{
    Sound* live = LiveSound(sound);
    if (!live)
        return -1;
    Mix_HaltChannel(live->channel);
    return 0;
}

int PlatformReleaseSound(int sound, int)
{
    auto found = sounds.find(sound);
    if (found == sounds.end())
        return -1;
    if (LayerAudioReady())
        Mix_HaltChannel(found->second.channel);
    Mix_FreeChunk(found->second.chunk);
    sounds.erase(found);
    return 0;
}

int PlatformReleaseAllSounds(int)
{
    for (auto& [handle, sound] : sounds) {
        if (LayerAudioReady())
            Mix_HaltChannel(sound.channel);
        Mix_FreeChunk(sound.chunk);
    }
    sounds.clear();
    return 0;
}

int LayerLiveSoundCount()
{
    return static_cast<int>(sounds.size());
}
