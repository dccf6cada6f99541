#pragma once
// A fingerprint of the whole simulation: every live object's pose and activity, bodies'
// velocities, every component's reflected fields (healths, the level's counters, powers),
// time, the random source and the saved progress. Not how things look (a model's parts): two
// runs that agree on it frame for frame have played the same game, whatever it looked like.
#include <cstdint>
#include <string>
#include <string_view>

namespace gh {

class Engine;
struct FieldRef;

class StateHash {
public:
    static uint64_t of(Engine& engine);
    // Sixteen hex digits.
    static std::string text(uint64_t hash);

    void add(const void* bytes, size_t size);
    void add(std::string_view s);
    void add(float v);
    void add(int64_t v);
    void addField(const FieldRef& f);
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;  // FNV-1a 64
};

}  // namespace gh
