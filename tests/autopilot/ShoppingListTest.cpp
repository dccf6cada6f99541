#include <gtest/gtest.h>

#include "autopilot/ShoppingList.h"

using namespace gh;

namespace {

using Item = ShoppingList::Item;

// Five trucks priced as a garage might price them; each case changes the balance and what is owned.
Wallet garage(int coins, int ownedUpTo, int upgradedUpTo) {
    Wallet w;
    w.coins = coins;
    w.carCost = {0, 2000, 5000, 10000, 15000};
    w.upgradeCost = {1500, 1500, 2500, 3000, 4000};
    for (int n = 1; n <= 5; ++n) {
        w.owned.push_back(n <= ownedUpTo);
        w.upgraded.push_back(n <= upgradedUpTo);
    }
    return w;
}

}  // namespace

TEST(ShoppingList, BuysTheNextTruckFirstAndAnUpgradeOnlyWhenItIsTheBetterBuy) {
    struct Case {
        const char* what;
        Wallet wallet;
        Item item;
        int truck;
    };
    const Case cases[] = {
        {"nothing affordable", garage(1400, 1, 0), Item::Nothing, 0},
        {"truck 1's upgrade costs most of truck 2: saved for", garage(1999, 1, 0), Item::Nothing, 0},
        {"truck 2 with exactly its price", garage(2000, 1, 0), Item::Truck, 2},
        {"truck 2's upgrade beats saving for truck 3", garage(1500, 2, 0), Item::Upgrade, 2},
        {"one coin short of truck 2's upgrade", garage(1499, 2, 0), Item::Nothing, 0},
        {"the next truck before the upgrade when both are affordable", garage(5000, 2, 0), Item::Truck, 3},
        {"an upgraded truck saves for the next one", garage(4999, 2, 2), Item::Nothing, 0},
        {"the last truck's upgrade as soon as it is affordable", garage(4000, 5, 4), Item::Upgrade, 5},
        {"everything bought", garage(100000, 5, 5), Item::Nothing, 0},
    };
    for (const Case& c : cases) {
        const ShoppingList::Buy buy = ShoppingList::next(c.wallet);
        EXPECT_EQ(buy.item, c.item) << c.what;
        EXPECT_EQ(buy.truck, c.truck) << c.what;
    }
}

TEST(ShoppingList, AnUpgradeDearerThanItsShareOfTheNextTruckWaits) {
    // The bonus reaches a share of the hits, a better truck all of them: an upgrade of truck 2
    // dearer than that share of truck 3's 5,000 leaves the coins for truck 3.
    Wallet w = garage(4000, 2, 0);
    w.upgradeCost[1] = int(ShoppingList::UpgradeBonusShare * 5000) + 1;
    EXPECT_EQ(ShoppingList::next(w).item, Item::Nothing);
    w.upgradeCost[1] = int(ShoppingList::UpgradeBonusShare * 5000);
    EXPECT_EQ(ShoppingList::next(w).item, Item::Upgrade);
}

TEST(ShoppingList, TheBestTruckIsTheHighestOwnedAndMismatchedPricesBuyNothing) {
    Wallet w = garage(100000, 1, 0);
    w.owned = {true, false, true, false, false};
    EXPECT_EQ(ShoppingList::bestOwned(w), 3);
    EXPECT_EQ(ShoppingList::next(w).truck, 4);
    w.upgradeCost.pop_back();
    EXPECT_EQ(ShoppingList::next(w).item, Item::Nothing);
}
