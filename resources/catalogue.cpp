#include "catalogue.h"

#include <cstring>

const EmbeddedResource* FindEmbeddedResource(const char* type, int id)
{
    if (!type)
        return nullptr;
    // Ids are 16-bit, like the ids of the resource script.
    const uint16_t wanted = static_cast<uint16_t>(id);
    for (int i = 0; i < EmbeddedResourceCount; ++i)
        if (EmbeddedResources[i].id == wanted && std::strcmp(EmbeddedResources[i].type, type) == 0)
            return &EmbeddedResources[i];
    return nullptr;
}
