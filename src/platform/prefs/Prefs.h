#pragma once
// The player's saved progress: integers and strings by key, read from memory; the store writes each
// frame's changes together at the frame's end.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Service.h"

namespace gh {

class Log;

// A stored value keeps its type: an integer never reads back as text, nor text as an integer.
using PrefValue = std::variant<int, std::string>;

// The values a sound save holds for an integer key.
struct PrefRange {
    const char* key;
    int lowest;
    int highest;
};

class Prefs : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Prefs;

    // A missing key, or one holding text, reads 0.
    int getInt(std::string_view key) const;
    void setInt(std::string_view key, int value);
    // Adds to an integer (a missing one counts 0); the sum stops at the ends of int, never wraps round.
    void addInt(std::string_view key, int amount);
    // A missing key, or one holding an integer, reads empty.
    std::string getString(std::string_view key) const;
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    // The value as stored, or null when the key is missing (scripts and dumps).
    const PrefValue* find(std::string_view key) const;
    // Every key, in byte order (recordings and state hashes list them the same way each run).
    std::vector<std::string> keys() const;
    // An integer held outside its range (an edited save) reads from now on as the nearest value in
    // it, with a warning naming the key; the file keeps what it holds until the game sets the key.
    void keepWithin(const std::vector<PrefRange>& ranges, Log& log);

    // Writes every change since the last commit in one transaction, so changes that belong together
    // land together. True when nothing set is left unwritten; what could not be written stays in
    // memory and goes with the next commit after another change.
    virtual bool commit() { return true; }
    // A frame's sets, and those made between frames before it, are committed as its last step: once
    // the frame has returned they are acknowledged, on disk, and survive the process being killed.
    void frameEnded(Engine& engine) override;

protected:
    // Puts a value read back from the store into memory without writing it out again.
    void remember(std::string key, PrefValue value);
    // Called after a set has changed the value in memory; the store writes it at the next commit.
    virtual void changed(const std::string& key) = 0;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    void set(std::string_view key, PrefValue value);

    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
};

// Text of a value as scripts and log lines show it: an integer in decimal, a string as it is.
std::string prefText(const PrefValue& value);

}  // namespace gh
