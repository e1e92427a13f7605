// The audio device the sounds are mixed into. A machine without a sound card is normal: when no
// real device opens, SDL's "dummy" driver takes its place, so every sound operation still
// works, silently. Only when even that fails is there no audio at all.
// The device opens once the first frame is on screen; sounds loaded before wait for it.
#include "audio_device.h"

#include "log.h"
#include "sounds.h"

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 4096;

SDL_AudioDeviceID device = 0;
SDL_AudioSpec deviceSpec{};
bool devicePending = false;

// SDL converts to whatever the hardware takes, so the sounds always see this format.
bool OpenDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = BufferFrames;
    wanted.callback = SoundsMix;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device starts paused: the waiting sounds are made ready before it mixes them.
    SoundsDeviceOpened();
    SDL_PauseAudioDevice(device, 0);
    return true;
}

}  // namespace

bool LayerAudioReady()
{
    return device != 0;
}

void AudioAwaitDevice()
{
    devicePending = true;
}

bool AudioDevicePending()
{
    return devicePending;
}

SDL_AudioDeviceID AudioDevice()
{
    return device;
}

SDL_AudioSpec AudioDeviceSpec()
{
    return deviceSpec;
}

void AudioStart()
{
    devicePending = false;
    if (OpenDevice()) {
        LayerLog("Audio: driver %s, %d Hz, %d channels, 16-bit", SDL_GetCurrentAudioDriver(), Frequency, Channels);
        return;
    }
    LayerLog("Audio: no device (%s)", SDL_GetError());
    // The override outranks SDL_AUDIODRIVER from the environment; SDL_Quit clears it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (OpenDevice()) {
        LayerLog("Audio: using SDL's dummy driver instead: sounds play silently");
        return;
    }
    LayerLog("Audio: the dummy driver failed too (%s): no sound", SDL_GetError());
}

void AudioStop()
{
    devicePending = false;
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device = 0;
        deviceSpec = SDL_AudioSpec{};
    }
}
