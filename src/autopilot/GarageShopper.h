#pragma once
// Spends coins in the garage as a sensible player does (ShoppingList: the next truck as soon as
// it is affordable, the best truck's upgrade when it gives more damage per coin); then drives the
// best truck owned, in its upgraded version when it has one. It reads the page as a player sees it (the truck on
// show, the prices, the balance, what is owned) and presses the page's buttons.
namespace gh {

class Component;
class Engine;

class GarageShopper {
public:
    // One press on the garage page when it is up; false when the page is not up or is
    // between two trucks. Ends by pressing select.
    bool press(Engine& engine);

private:
    struct Page;
    static bool readPage(Component& garage, Page& page);
    bool showTruck(Engine& engine, const Page& page, int truck);
};

}  // namespace gh
