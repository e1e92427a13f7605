// Sounds: WAVE resources of the embedded catalogue, converted to the device's format once at
// load (or played where they lie when they are in it already) and mixed by the audio thread.
// Sounds loaded before the device opens are only checked then, and converted when it opens;
// one asked to play by then sounds from the device's opening.
// Each sound is one voice, so it never sounds twice at once, and keeps the volume it starts with.
#include "sounds.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <map>

#include "audio_device.h"
#include "catalogue.h"
#include "gain.h"
#include "log.h"
#include "platform.h"
#include "sound_decode.h"
#include "wave_layout.h"

namespace {

struct Sound {
    const EmbeddedResource* resource = nullptr;
    PcmSamples samples;  // empty until the device is open
    int volume = 255;  // 0..255, applied when the sound starts
    // The voice, read by the audio thread: written only with the device locked.
    bool playing = false;
    bool looping = false;
    float gain = 1;
    uint32_t position = 0;  // bytes into the samples
};

std::map<int, Sound> sounds;
int nextSound = 1;
bool reportedNoAudio = false;

bool AudioUsable()
{
    return LayerAudioReady() || AudioDevicePending();
}

Sound* LiveSound(int handle)
{
    if (!AudioUsable())
        return nullptr;
    auto found = sounds.find(handle);
    return found == sounds.end() ? nullptr : &found->second;
}

// Adds `length` bytes of the voice from its position to the stream, at its gain; SDL's mix
// clips the sum. The mixer's own 0..128 volume steps are too coarse for small volumes, so the
// gain is applied to each sample first.
void MixVoice(Sound& voice, Uint8* stream, uint32_t length)
{
    const Uint8* from = voice.samples.data + voice.position;  // the samples may lie unaligned
    voice.position += length;
    if (voice.gain == 1) {
        SDL_MixAudioFormat(stream, from, AUDIO_S16SYS, length, SDL_MIX_MAXVOLUME);
        return;
    }
    Sint16 scaled[2048];
    for (uint32_t done = 0; done < length;) {
        const uint32_t count = SDL_min(length - done, static_cast<uint32_t>(sizeof scaled));
        for (uint32_t i = 0; i < count / 2; ++i) {
            Sint16 sample = 0;
            std::memcpy(&sample, from + done + 2 * i, 2);
            // Rounded half away from zero, as lround does, without its call: exact in double.
            const double value = static_cast<double>(sample * voice.gain);
            scaled[i] = static_cast<Sint16>(value >= 0 ? value + 0.5 : value - 0.5);
        }
        SDL_MixAudioFormat(stream + done, reinterpret_cast<const Uint8*>(scaled), AUDIO_S16SYS, count,
                           SDL_MIX_MAXVOLUME);
        done += count;
    }
}

// The samples in the device's format; while the device is awaited the bytes are only checked.
bool PrepareSamples(Sound& sound, const char** problem)
{
    const EmbeddedResource& bytes = *sound.resource;
    if (!LayerAudioReady()) {
        const WaveLayout layout = ReadWaveLayout(bytes.data, bytes.size);
        *problem = layout.problem;
        return layout.valid;
    }
    return LoadSoundBytes(bytes.data, bytes.size, AudioDeviceSpec(), &sound.samples, problem);
}

void LogUnloadable(const EmbeddedResource& resource, const char* problem)
{
    LayerLog("Sound %s %d: cannot load (%s)", resource.type, resource.id, problem);
}

}  // namespace

void SoundsDeviceOpened()
{
    for (auto entry = sounds.begin(); entry != sounds.end();) {
        const char* problem = "";
        Sound& sound = entry->second;
        if (sound.samples.data || PrepareSamples(sound, &problem)) {
            ++entry;
            continue;
        }
        // Refused only now (it could not be converted): its handle is dead from here on.
        LogUnloadable(*sound.resource, problem);
        entry = sounds.erase(entry);
    }
}

void SoundsMix(void*, Uint8* stream, int length)
{
    SDL_memset(stream, 0, static_cast<size_t>(length));
    for (auto& [handle, voice] : sounds) {
        for (uint32_t done = 0; voice.playing && voice.samples.length && done < static_cast<uint32_t>(length);) {
            const uint32_t count = SDL_min(static_cast<uint32_t>(length) - done, voice.samples.length - voice.position);
            MixVoice(voice, stream + done, count);
            done += count;
            if (voice.position == voice.samples.length) {
                voice.position = 0;
                voice.playing = voice.looping;
            }
        }
    }
}

int PlatformLoadSoundResource(int id, const char* type, int)
{
    const int resourceId = id & 0xFFFF;
    const char* typeName = type ? type : "(none)";
    if (!AudioUsable()) {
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
    Sound sound;
    sound.resource = resource;
    const char* problem = "";
    if (!PrepareSamples(sound, &problem)) {
        LogUnloadable(*resource, problem);
        return -1;
    }
    if (nextSound == INT_MAX) {
        FreeSoundSamples(&sound.samples);
        LayerLog("Sound %s %d: out of handles", typeName, resourceId);
        return -1;
    }
    const int handle = nextSound++;
    SDL_LockAudioDevice(AudioDevice());
    sounds[handle] = sound;
    SDL_UnlockAudioDevice(AudioDevice());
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
    SDL_LockAudioDevice(AudioDevice());
    // Without fromStart a sound that is sounding goes on; a silent one starts from its beginning.
    if (fromStart || !live->playing) {
        live->playing = true;
        live->looping = playType == PlatformPlayLoop;
        live->gain = GainOfVolume(live->volume);
        live->position = 0;
    }
    SDL_UnlockAudioDevice(AudioDevice());
    return 0;
}

int PlatformStopSound(int sound)
{
    Sound* live = LiveSound(sound);
    if (!live)
        return -1;
    SDL_LockAudioDevice(AudioDevice());
    live->playing = false;
    SDL_UnlockAudioDevice(AudioDevice());
    return 0;
}

int PlatformReleaseSound(int sound, int)
{
    auto found = sounds.find(sound);
    if (found == sounds.end())
        return -1;
    PcmSamples samples = found->second.samples;
    SDL_LockAudioDevice(AudioDevice());
    sounds.erase(found);
    SDL_UnlockAudioDevice(AudioDevice());
    FreeSoundSamples(&samples);
    return 0;
}

int PlatformReleaseAllSounds(int)
{
    SDL_LockAudioDevice(AudioDevice());
    std::map<int, Sound> released;
    released.swap(sounds);
    SDL_UnlockAudioDevice(AudioDevice());
    for (auto& [handle, sound] : released)
        FreeSoundSamples(&sound.samples);
    return 0;
}

int LayerLiveSoundCount()
{
    return static_cast<int>(sounds.size());
}

int LayerPlayingSoundCount()
{
    int playing = 0;
    SDL_LockAudioDevice(AudioDevice());
    for (const auto& [handle, sound] : sounds)
        playing += sound.playing;
    SDL_UnlockAudioDevice(AudioDevice());
    return playing;
}
