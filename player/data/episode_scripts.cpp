/*
 * Gathers each episode's script into one table, indexed by episode number.
 */
#include "data/scripts.h"
#include "player_state.h"

const char* const* EpisodeScripts[EpisodeCount] = {
    EpisodeScript0, EpisodeScript1, EpisodeScript2, EpisodeScript3, EpisodeScript4, EpisodeScript5,
};
