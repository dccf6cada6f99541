#pragma once
// What a theme's sky shows besides its colours, read from its light: stars when the sky is dark,
// haze low over the horizon when the sky is warm (desert, dust), clouds on any other day sky.
namespace gh {

class SceneLighting;

struct SkyTouch {
    float stars = 0.0f;   // 0..1, how bright
    float haze = 0.0f;    // 0..1, how far up the horizon's colour reaches
    float clouds = 0.0f;  // 0..1, how thick

    static SkyTouch of(const SceneLighting& light);
};

}  // namespace gh
