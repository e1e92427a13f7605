// WAVE bytes to a mixer chunk; used by the sound loader, its tests and its fuzz target.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>

// Returns a chunk, or null when the bytes are not a plain PCM WAVE file whose chunks all lie
// within the bytes (the mixer would otherwise allocate whatever a damaged length claims). Data
// already in the open device's format is played where it lies, without a copy: the bytes must
// then outlive the chunk, as the embedded resources do.
Mix_Chunk* LoadSoundBytes(const unsigned char* bytes, uint32_t size);
