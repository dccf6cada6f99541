#pragma once
// A rendered sound clip: mono 16-bit samples at a fixed rate.
#include <cstdint>
#include <vector>

namespace gh {

struct AudioClip {
    int sampleRate = 0;
    std::vector<int16_t> samples;

    float length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

}  // namespace gh
