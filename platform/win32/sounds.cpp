// Sounds: WAVE resources played through XAudio2, one source voice per loaded sound, fed the
// resource's PCM bytes where they lie. A sound keeps the volume it starts with.
//
// Under Wine without an audio device, making XAudio2's mastering voice crashes the process,
// while the device enumerator answers cleanly; so the default render endpoint is asked for
// first, and XAudio2 opened only when there is one. Without it the player runs silently.
#include "sounds.h"
#include "windows_api.h"

#include <initguid.h>
#include <mmdeviceapi.h>
#include <xaudio2.h>

#include <climits>
#include <map>

#include "gain.h"
#include "log.h"
#include "platform.h"
#include "resources.h"
#include "wave_layout.h"

namespace {

struct Sound {
    IXAudio2SourceVoice* voice;
    XAUDIO2_BUFFER buffer;
    int volume;    // 0..255, applied when the sound starts
    bool started;  // started and not stopped since
};

IXAudio2* engine = nullptr;
IXAudio2MasteringVoice* master = nullptr;
std::map<int, Sound> sounds;
int nextSound = 1;
bool reportedNoAudio = false;

Sound* LiveSound(int handle)
{
    auto found = sounds.find(handle);
    return found == sounds.end() ? nullptr : &found->second;
}

void Halt(Sound& sound)
{
    sound.voice->Stop(0);
    sound.voice->FlushSourceBuffers();
    sound.started = false;
}

// Whether a render device exists, asked of the device enumerator.
bool RenderDeviceExists(HRESULT* result)
{
    IMMDeviceEnumerator* enumerator = nullptr;
    IMMDevice* device = nullptr;
    *result = CoCreateInstance(CLSID_MMDeviceEnumerator, nullptr, CLSCTX_ALL, IID_IMMDeviceEnumerator,
                               reinterpret_cast<void**>(&enumerator));
    if (SUCCEEDED(*result)) {
        *result = enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &device);
    }
    if (device) {
        device->Release();
    }
    if (enumerator) {
        enumerator->Release();
    }
    return SUCCEEDED(*result);
}

}  // namespace

bool LayerAudioReady()
{
    return master != nullptr;
}

void AudioStart()
{
    reportedNoAudio = false;
    HRESULT result = S_OK;
    if (!RenderDeviceExists(&result)) {
        LayerLog("Audio: no device (0x%08lx): no sound", static_cast<unsigned long>(result));
        return;
    }
    result = XAudio2Create(&engine, 0, XAUDIO2_DEFAULT_PROCESSOR);
    if (SUCCEEDED(result)) {
        result = engine->CreateMasteringVoice(&master);
    }
    if (FAILED(result)) {
        LayerLog("Audio: cannot open XAudio2 (0x%08lx): no sound", static_cast<unsigned long>(result));
        AudioStop();
        return;
    }
    XAUDIO2_VOICE_DETAILS details{};
    master->GetVoiceDetails(&details);
    LayerLog("Audio: XAudio2, %u Hz, %u channels", details.InputSampleRate, details.InputChannels);
}

void AudioStop()
{
    PlatformReleaseAllSounds(0);
    if (master) {
        master->DestroyVoice();
        master = nullptr;
    }
    if (engine) {
        engine->Release();
        engine = nullptr;
    }
}

int PlatformLoadSoundResource(int id, const char* type, int)
{
    const int resourceId = id & 0xFFFF;
    const char* typeName = type ? type : "(none)";
    if (!LayerAudioReady()) {
        if (!reportedNoAudio) {
            LayerLog("Sound: no audio device, no sound is loaded");
        }
        reportedNoAudio = true;
        return -1;
    }
    const unsigned char* bytes = nullptr;
    uint32_t size = 0;
    if (!FindResourceBytes(type, resourceId, &bytes, &size)) {
        LayerLog("Sound %s %d: no such resource", typeName, resourceId);
        return -1;
    }
    const WaveLayout layout = ReadWaveLayout(bytes, size);
    if (!layout.valid) {
        LayerLog("Sound %s %d: cannot load (%s)", typeName, resourceId, layout.problem);
        return -1;
    }
    const uint32_t blockAlign = layout.frameBytes;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(layout.channels);
    format.nSamplesPerSec = layout.frequency;
    format.wBitsPerSample = static_cast<WORD>(layout.bitsPerSample);
    format.nBlockAlign = static_cast<WORD>(blockAlign);
    format.nAvgBytesPerSec = layout.frequency * blockAlign;
    IXAudio2SourceVoice* voice = nullptr;
    const HRESULT result = engine->CreateSourceVoice(&voice, &format);
    if (FAILED(result)) {
        LayerLog("Sound %s %d: cannot make its voice (0x%08lx)", typeName, resourceId,
                 static_cast<unsigned long>(result));
        return -1;
    }
    if (nextSound == INT_MAX) {
        voice->DestroyVoice();
        LayerLog("Sound %s %d: out of handles", typeName, resourceId);
        return -1;
    }
    XAUDIO2_BUFFER buffer{};
    buffer.Flags = XAUDIO2_END_OF_STREAM;
    buffer.AudioBytes = layout.dataLength;
    buffer.pAudioData = layout.data;
    const int handle = nextSound++;
    sounds[handle] = Sound{voice, buffer, 255, false};
    return handle;
}

int PlatformSetVolume(int volume, int sound)
{
    Sound* live = LiveSound(sound);
    if (!live) {
        return -1;
    }
    live->volume = volume;
    return 0;
}

int PlatformPlaySound(int sound, int playType, int fromStart)
{
    Sound* live = LiveSound(sound);
    if (!live) {
        return -1;
    }
    // Without fromStart a sound that is sounding goes on; a silent one starts from its beginning.
    XAUDIO2_VOICE_STATE state{};
    live->voice->GetState(&state, XAUDIO2_VOICE_NOSAMPLESPLAYED);
    if (!fromStart && live->started && state.BuffersQueued > 0) {
        return 0;
    }
    Halt(*live);
    XAUDIO2_BUFFER buffer = live->buffer;
    buffer.LoopCount = playType == PlatformPlayLoop ? XAUDIO2_LOOP_INFINITE : 0;
    if (FAILED(live->voice->SetVolume(GainOfVolume(live->volume))) ||
        FAILED(live->voice->SubmitSourceBuffer(&buffer)) || FAILED(live->voice->Start(0))) {
        return -1;
    }
    live->started = true;
    return 0;
}

int PlatformStopSound(int sound)
{
    Sound* live = LiveSound(sound);
    if (!live) {
        return -1;
    }
    Halt(*live);
    return 0;
}

int PlatformReleaseSound(int sound, int)
{
    auto found = sounds.find(sound);
    if (found == sounds.end()) {
        return -1;
    }
    found->second.voice->DestroyVoice();  // stops it and waits for the audio thread to let go
    sounds.erase(found);
    return 0;
}

int PlatformReleaseAllSounds(int)
{
    for (auto& [handle, sound] : sounds) {
        sound.voice->DestroyVoice();
    }
    sounds.clear();
    return 0;
}

int LayerLiveSoundCount()
{
    return static_cast<int>(sounds.size());
}
