/*
 * Builds the numbered truck keys and the allowed ranges of the saved counters.
 */
#include "common/PrefKeys.h"

#include <climits>

#include "common/LevelTable.h"

std::string PrefKeys::CarStatus(int truck) { return "CarStatus" + std::to_string(truck); }

std::string PrefKeys::CarupgareStatus(int truck) { return "CarupgareStatus" + std::to_string(truck); }

const std::vector<gh::PrefRange>& PrefKeys::counters() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<gh::PrefRange> ranges{
        {totalcoins, 0, INT_MAX},
        {coins, 0, INT_MAX},
        // Completing the last level opens one past it.
        {LevelsUnlocked, 1, LevelTable::LevelCount + 1},
        {sessioncount, 0, INT_MAX},
    };
    return ranges;
}
