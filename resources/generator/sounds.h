// The two music tracks and the five sound effects, synthesised. Every sound that loops is
// rendered on a circular tape: whatever rings past the end continues at the start, so the
// loop has no seam.
#pragma once

#include "wave_file.h"

WaveSound TitleTheme();
WaveSound EpisodeTheme();
WaveSound Heartbeat();
WaveSound RainLoop();
WaveSound Footsteps();
WaveSound TickingClock();
WaveSound HarbourBell();
