#include "player_state.h"

// First and last picture number of each episode.
const EpisodeRange EpisodeRanges[EpisodeCount] = {
    {1, 13},
    {14, 24},
    {25, 35},
    {36, 45},
    {46, 57},
    {58, 67},
};
