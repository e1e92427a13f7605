// Music (one looping track at a time) and the sound-effect cues of the pages.
#include <iterator>

#include "platform.h"
#include "player.h"
#include "player_state.h"

namespace {

constexpr int32_t FirstMusicId = 3000;
constexpr int32_t FirstEffectId = 3100;
constexpr int MusicVolume = 102;
constexpr int OneBuffer = 1;

struct Cue {
    int32_t slot;
    bool loops;
};

// Cues 0..6: which effect, played once or looping. Any other cue only stops.
constexpr Cue Cues[] = {
    {EffectHeartbeat, false}, {EffectHeartbeat, true}, {EffectRain, true},  {EffectFootsteps, false},
    {EffectFootsteps, true},  {EffectClock, true},     {EffectBell, false},
};

// Resource ids are 16-bit.
int32_t ResourceId(int32_t id)
{
    return id & 0xFFFF;
}

}  // namespace

void StopLastEffect()
{
    if (CurrentEffectSlot >= 0 && CurrentEffectSlot < EffectCount)
        PlatformStopSound(EffectSounds[CurrentEffectSlot]);
}

void LoadSounds()
{
    for (int k = 0; k < EffectCount; ++k)
        EffectSounds[k] = PlatformLoadSoundResource(FirstEffectId + k, "SE", OneBuffer);
    SwitchMusic(0);
}

void SwitchMusic(int32_t track)
{
    if (MusicOff == 1 || track == CurrentMusic)
        return;
    PlatformReleaseSound(MusicSound, 0);
    MusicSound = PlatformLoadSoundResource(ResourceId(FirstMusicId + track), "MUSIC", OneBuffer);
    PlatformSetVolume(MusicVolume, MusicSound);
    PlatformPlaySound(MusicSound, PlatformPlayLoop, 1);
    CurrentMusic = track;
}

void PlayPageCue()
{
    if (EffectsOff == 1)
        return;
    const int32_t cue = PageCue[CurrentPage];
    if (cue < 0 || cue >= static_cast<int32_t>(std::size(Cues))) {
        StopLastEffect();
        CurrentCue = NoneSelected;
        return;
    }
    // A loop that already sounds goes on uninterrupted.
    if (Cues[cue].loops && cue == CurrentCue)
        return;
    StopLastEffect();
    PlatformPlaySound(EffectSounds[Cues[cue].slot], Cues[cue].loops ? PlatformPlayLoop : PlatformPlayOnce, 1);
    CurrentCue = cue;
    CurrentEffectSlot = Cues[cue].slot;
}
