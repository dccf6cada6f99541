/*
 * Decides on one purchase at a time from the wallet alone, putting an affordable next truck before
 * an upgrade.
 */
#include "autopilot/ShoppingList.h"

#include <cstddef>

namespace gh {

int ShoppingList::bestOwned(const Wallet& w) {
    int best = 1;
    for (int n = 1; n <= int(w.owned.size()); ++n)
        if (w.owned[std::size_t(n - 1)]) best = n;
    return best;
}

ShoppingList::Buy ShoppingList::next(const Wallet& w) {
    const int trucks = int(w.carCost.size());
    if (trucks == 0 || int(w.upgradeCost.size()) != trucks) return {};
    const int best = bestOwned(w);
    const bool last = best >= trucks;
    // Prices start at index 0, so carCost[best] belongs to truck best + 1.
    if (!last && w.coins >= w.carCost[std::size_t(best)]) return {Item::Truck, best + 1};
    const bool upgraded = std::size_t(best - 1) < w.upgraded.size() && w.upgraded[std::size_t(best - 1)];
    const int upgrade = w.upgradeCost[std::size_t(best - 1)];
    if (upgraded || w.coins < upgrade) return {};
    // Damage per coin: the bonus share for the upgrade's price against one for the next truck's.
    if (last || UpgradeBonusShare * double(w.carCost[std::size_t(best)]) >= double(upgrade)) return {Item::Upgrade, best};
    // Saving wins here: with the next truck at 1000 coins the limit is 600, so an upgrade at 500
    // is bought and one at 700 is not.
    return {};
}

}  // namespace gh
