/*
 * Works out one garage press per call and keeps nothing between calls. Each call reads the page's
 * reflected fields and the prefs afresh, fills a Wallet, asks ShoppingList what to buy and which
 * owned truck is best, then presses the one button that brings the page closer to that. Buying a
 * truck comes first, then showing the best one, upgrading it, choosing its version and finally
 * selecting it.
 */
#include "autopilot/GarageShopper.h"

#include <string_view>
#include <vector>

#include "autopilot/ScreenButtons.h"
#include "autopilot/ShoppingList.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace gh {

struct GarageShopper::Page {
    int index = 1;  // the truck on show
    bool browsing = false;
    std::vector<int> carCost;
    std::vector<int> upgradeCost;
};

namespace {

Component* garagePage(Engine& engine) {
    for (Component* c : engine.liveComponents())
        if (std::string_view(c->typeName()) == "CarSelection" && c->isActiveAndEnabled()) return c;
    return nullptr;
}

// Reads a reflected field of the page by name; the garage's own header stays out of the autopilot.
template <class T> bool readField(Component& c, const char* name, FieldKind kind, T& out) {
    FieldFinder finder(name);
    c.reflect(finder);
    const FieldRef* f = finder.found();
    // The kind has to match before the pointer is cast; on a missing field or another kind, out
    // keeps its value.
    if (!f || f->kind != kind) return false;
    out = *static_cast<const T*>(f->ptr);
    return true;
}

// Truck 1 counts as owned whatever the prefs hold.
bool owns(const Prefs& prefs, int truck) { return truck == 1 || prefs.getInt(PrefKeys::CarStatus(truck)) == 1; }
bool upgraded(const Prefs& prefs, int truck) { return prefs.getInt(PrefKeys::CarupgareStatus(truck)) == 1; }

}  // namespace

bool GarageShopper::readPage(Component& garage, Page& page) {
    bool next = false, prev = false;
    if (!readField(garage, "index", FieldKind::Int, page.index) ||
        !readField(garage, "nextclicked", FieldKind::Bool, next) ||
        !readField(garage, "prevclicked", FieldKind::Bool, prev) ||
        !readField(garage, "CarCost", FieldKind::List, page.carCost) ||
        !readField(garage, "CarUpgradeCost", FieldKind::List, page.upgradeCost))
        return false;
    // Either flag set means the page is moving between trucks, and press then waits for a later
    // call.
    page.browsing = next || prev;
    return page.upgradeCost.size() == page.carCost.size();
}

// Moves one truck per call: from truck 2 to truck 5 takes three presses of Next. With the wanted
// truck on show it returns false and the caller goes on to its next step.
bool GarageShopper::showTruck(Engine& engine, const Page& page, int truck) {
    if (page.index < truck) return ScreenButtons::press(engine, {"CarSelection.Next"});
    if (page.index > truck) return ScreenButtons::press(engine, {"CarSelection.prev"});
    return false;
}

bool GarageShopper::press(Engine& engine) {
    Component* garage = garagePage(engine);
    Page page;
    if (!garage || !readPage(*garage, page) || page.browsing) return false;
    const Prefs& prefs = engine.prefs();
    Wallet wallet;
    wallet.coins = prefs.getInt(PrefKeys::totalcoins);
    wallet.carCost = page.carCost;
    wallet.upgradeCost = page.upgradeCost;
    // Trucks are numbered from 1 but the wallet's lists start at 0, so truck n sits at n - 1, in
    // line with the two price lists.
    for (int n = 1; n <= int(page.carCost.size()); ++n) {
        wallet.owned.push_back(owns(prefs, n));
        wallet.upgraded.push_back(upgraded(prefs, n));
    }
    const ShoppingList::Buy buy = ShoppingList::next(wallet);
    const int best = ShoppingList::bestOwned(wallet);
    if (buy.item == ShoppingList::Item::Truck)
        return showTruck(engine, page, buy.truck) || ScreenButtons::press(engine, {"CarSelection.BuyCar"});
    if (showTruck(engine, page, best)) return true;
    if (buy.item == ShoppingList::Item::Upgrade)
        return ScreenButtons::press(engine, {"CarSelection.upgradeBtn", "CarSelection.upgradeCar"});
    // The upgraded version when there is one: its tab writes the choice.
    const int part = prefs.getInt(PrefKeys::selectedPart);
    if (upgraded(prefs, best) && part != 2) return ScreenButtons::press(engine, {"CarSelection.upgradeCar"});
    // The reverse case: part 2 left over from an upgraded truck is put back before a plain one is
    // selected.
    if (!upgraded(prefs, best) && part == 2) return ScreenButtons::press(engine, {"CarSelection.normalCar"});
    return ScreenButtons::press(engine, {"CarSelection.selectCar"});
}

}  // namespace gh
