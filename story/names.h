// Names shared by the pictures, the sounds, the scripts and the title screen.
#pragma once

// The two looks of the pictures (look switch 0 and 1): full colour, or monochrome stored as
// greyscale. The two states (state switch 0 and 1): the scene by day, or the same scene at night.
inline constexpr const char* LookNames[2] = {"カラー", "モノクロ"};
inline constexpr const char* StateNames[2] = {"昼", "夜"};

// The five sound effects, "SE" 3100 + effect.
enum SoundEffect {
    EffectHeartbeat = 0,  // cue 0 once, cue 1 looping
    EffectRain = 1,       // cue 2 looping
    EffectFootsteps = 2,  // cue 3 once, cue 4 looping
    EffectClock = 3,      // cue 5 looping: a ticking clock
    EffectBell = 4,       // cue 6 once: the harbour bell
    EffectCount = 5,
};
