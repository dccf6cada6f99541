#pragma once
// The settings' buttons that step a saved choice on through a list, round and round.
#include <span>

// The choice after now; a value the list does not hold (edited by hand) starts the round again.
inline int nextSetting(std::span<const int> choices, int now) {
    size_t i = 0;
    while (i < choices.size() && choices[i] != now) ++i;
    return i < choices.size() ? choices[(i + 1) % choices.size()] : choices[0];
}
