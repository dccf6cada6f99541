/*
 * Keeps typed values in one in-memory map and tells a derived store which keys changed. The public
 * setters funnel into set, which skips equal values and otherwise updates the map before calling
 * changed. Reads go straight to the map, so a new value is visible before commit writes it.
 * Loading and range correction bypass set, and so queue no write.
 */
#include "platform/prefs/Prefs.h"

#include <algorithm>
#include <climits>

#include "platform/core/Log.h"

namespace gh {

int Prefs::getInt(std::string_view key) const {
    const PrefValue* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : 0;
}

std::string Prefs::getString(std::string_view key) const {
    const PrefValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

// True even for a stored 0 or empty text, which the getters cannot tell from a missing key.
bool Prefs::hasKey(std::string_view key) const { return find(key) != nullptr; }

const PrefValue* Prefs::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

void Prefs::setInt(std::string_view key, int value) { set(key, PrefValue(value)); }

void Prefs::addInt(std::string_view key, int amount) {
    int sum = 0;
    // Overflow needs both operands of the same sign, so the sign of amount picks the end:
    // 2147483000 + 1000 gives INT_MAX.
    if (__builtin_add_overflow(getInt(key), amount, &sum)) sum = amount > 0 ? INT_MAX : INT_MIN;
    setInt(key, sum);
}

void Prefs::keepWithin(const std::vector<PrefRange>& ranges, Log& log) {
    for (const PrefRange& range : ranges) {
        auto it = values_.find(std::string_view(range.key));
        const int* held = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
        if (!held || (*held >= range.lowest && *held <= range.highest)) continue;
        const int sound = std::clamp(*held, range.lowest, range.highest);
        // Logged before the assignment below, because held points into the entry and would then
        // show the corrected number.
        log.warning("Saved progress: \"" + std::string(range.key) + "\" holds " + std::to_string(*held) + ", outside " +
                    std::to_string(range.lowest) + " to " + std::to_string(range.highest) + "; reading it as " +
                    std::to_string(sound));
        it->second = sound;
    }
}

void Prefs::setString(std::string_view key, std::string_view value) {
    set(key, PrefValue(std::in_place_type<std::string>, value));
}

// An unchanged value costs no write: the game sets some keys to what they already hold on every start.
void Prefs::set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    // The type counts too: integer 12 and text "12" differ, and a missing key set to 0 is still
    // stored.
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    // Comes last because a store may note only the key and look the value up at commit.
    changed(it->first);
}

void Prefs::frameEnded(Engine&) { commit(); }

void Prefs::remember(std::string key, PrefValue value) { values_.insert_or_assign(std::move(key), std::move(value)); }

std::string prefText(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    return std::get<std::string>(value);
}

}  // namespace gh
