// Helpers the scenery painters share: a smooth step, and the sky's colours for the scene's
// light, which the sky, the houses' shading and the views through windows all follow.
#pragma once

#include <algorithm>

#include "scenery.h"

inline constexpr float Pi = 3.14159265f;

inline float Smooth(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct SkyColours {
    Rgb top, horizon, cloud;
    float cloudiness;
};

SkyColours SkyFor(const Scene& s);
