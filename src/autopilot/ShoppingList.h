#pragma once
// What a sensible player buys next in the garage, from what the page shows: the balance, the
// prices, what is owned and upgraded. A better truck adds one to every hit; an upgrade adds one
// only to the hits its bonus reaches (dangerous zombies, walkers while the booster burns) and
// goes with the truck once a better one comes, so it is bought only when it gives more damage
// per coin than saving for the next truck.
#include <vector>

namespace gh {

struct Wallet {
    int coins = 0;
    std::vector<int> carCost;      // truck n at n - 1
    std::vector<int> upgradeCost;
    std::vector<bool> owned;       // truck 1 always
    std::vector<bool> upgraded;
};

class ShoppingList {
public:
    enum class Item { Nothing, Truck, Upgrade };
    struct Buy {
        Item item = Item::Nothing;
        int truck = 0;  // the truck bought or upgraded
    };
    // Share of a driver's hits that an upgrade's bonus adds to: walkers while the booster burns
    // (it fills for 10 s and burns for about 33 s) and every dangerous zombie, never a runner.
    static constexpr double UpgradeBonusShare = 0.6;

    static Buy next(const Wallet& w);
    // The best truck owned: the one with the highest number.
    static int bestOwned(const Wallet& w);
};

}  // namespace gh
