// The episodes' titles and scripts, each defined beside the other in episode_N.cpp.
#pragma once

#include "player_state.h"

// Short titles, at most 10 Shift-JIS bytes (they label the episode buttons).
extern const char EpisodeTitle0[];
extern const char EpisodeTitle1[];
extern const char EpisodeTitle2[];
extern const char EpisodeTitle3[];
extern const char EpisodeTitle4[];
extern const char EpisodeTitle5[];

extern const char* const EpisodeScript0[ScriptSlots];
extern const char* const EpisodeScript1[ScriptSlots];
extern const char* const EpisodeScript2[ScriptSlots];
extern const char* const EpisodeScript3[ScriptSlots];
extern const char* const EpisodeScript4[ScriptSlots];
extern const char* const EpisodeScript5[ScriptSlots];
