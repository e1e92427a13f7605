// The resources embedded in the executable, found by type name and 16-bit id.
#pragma once

#include <cstdint>

struct EmbeddedResource {
    const char* type;  // "CG", "MUSIC", "SE" or "ICON"
    uint16_t id;
    const unsigned char* data;
    uint32_t size;
};

// The whole table, and a lookup that returns null for a missing type or id.
extern const EmbeddedResource EmbeddedResources[];
extern const int EmbeddedResourceCount;
const EmbeddedResource* FindEmbeddedResource(const char* type, int id);
