/*
 * Runs the garage page, from browsing the models to buying and handing the chosen truck on to a
 * level. The truck on show is index, counted from 1, and the ownership and price checks use it. A
 * browse step passes from Next or prev through showCar to resetOtherCars, and nextclicked and
 * prevclicked block another step until the last stage. Ownership, balance and the chosen version
 * live in the preferences, so a purchase writes them first and then redraws the page.
 */
#include "frontend/CarSelection.h"

#include <algorithm>

#include "common/LevelHandOff.h"
#include "common/LevelStart.h"
#include "common/PrefKeys.h"
#include "frontend/Menu.h"
#include "frontend/NoticeLine.h"
#include "frontend/RefusalCue.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

CarSelection* CarSelection::instance = nullptr;

namespace {

void showText(const gh::Ref<gh::Text>& label, bool on) {
    if (label) label->gameObject().setActive(on);
}

// A truck model's parts of one version, named as the trucks in play name them.
constexpr const char* KitPart = "AfterUpgrade";
constexpr const char* BumperPart = "FrontBfrUpgrade";

void showNamed(gh::Transform& t, std::string_view name, bool on) {
    for (gh::Transform* child : t.children()) {
        // A match is switched and not searched further; other children are searched at any depth,
        // so several parts of the same name all change.
        if (child->gameObject().name == name) child->gameObject().setActive(on);
        else showNamed(*child, name, on);
    }
}

}  // namespace

void CarSelection::start() {
    instance = this;
    engine().time().setTimeScale(1.0f);
    nextclicked = prevclicked = false;
    for (const auto& car : Cars) gh::setActive(car, false);
    gh::Prefs& prefs = engine().prefs();
    // Truck 1 is granted rather than sold, so there is a truck to drive from the first visit.
    if (prefs.getInt(PrefKeys::CarStatus(1)) == 0) prefs.setInt(PrefKeys::CarStatus(1), 1);
    ShowCarSel();
    prefs.setInt(PrefKeys::selectedPart, 1);
}

void CarSelection::update() {
    if (TotalCoins) TotalCoins->text = std::to_string(engine().prefs().getInt(PrefKeys::totalcoins));
}

void CarSelection::onDestroy() {
    // If another instance has taken the pointer since, it is left in place.
    if (instance == this) instance = nullptr;
}

bool CarSelection::owned() const { return engine().prefs().getInt(PrefKeys::CarStatus(index)) == 1; }

bool CarSelection::upgraded() const { return engine().prefs().getInt(PrefKeys::CarupgareStatus(index)) == 1; }

int CarSelection::priceOf(const std::vector<int>& prices) const {
    // Truck n reads entry n - 1; a truck outside the list gets 0.
    return index >= 1 && index <= int(prices.size()) ? prices[size_t(index - 1)] : 0;
}

gh::GameObject* CarSelection::model(int truck) const {
    // Null for a number outside the list, so callers can pass a neighbour's number, or 0, and just
    // test the result.
    return truck >= 1 && truck <= int(Cars.size()) ? Cars[size_t(truck - 1)].get() : nullptr;
}

void CarSelection::ShowCarSel() {
    index = engine().prefs().getInt(PrefKeys::SelectedCar);
    UpdateTruck();
    for (const auto& car : Cars) gh::setActive(car, false);
    if (gh::GameObject* m = model(index)) m->setActive(true);
}

std::string CarSelection::infoText(int truck) {
    return "TRUCK " + std::to_string(truck) + "   HIT DAMAGE " + std::to_string(truck);
}

void CarSelection::showKit(bool upgraded) {
    gh::GameObject* m = model(index);
    if (!m) return;
    // The two parts are switched in opposition, so the kit and the plain bumper do not show
    // together.
    showNamed(m->transform(), KitPart, upgraded);
    showNamed(m->transform(), BumperPart, !upgraded);
}

void CarSelection::UpdateTruck() {
    Hil8normalBtn();
    showKit(false);
    if (truckInfo) truckInfo->text = infoText(index);
    // Every truck comes up on its normal tab, so an upgrade button left from the truck before
    // cannot charge for this one.
    gh::setActive(upgradebtn, false);
    gh::setActive(upgradeCoinBg, false);
    showText(upgradeCoinsText, false);
    engine().prefs().setInt(PrefKeys::selectedPart, 1);
    const int status = engine().prefs().getInt(PrefKeys::CarStatus(index));
    // Any status other than 0 or 1 leaves these widgets as they were.
    if (status == 1) {
        gh::setActive(select, true);
        gh::setActive(LockButton, false);
        gh::setActive(coinsCostText, false);
    } else if (status == 0) {
        gh::setActive(select, false);
        gh::setActive(coinsCostText, true);
        gh::setActive(LockButton, true);
        if (CoinsText) CoinsText->text = std::to_string(priceOf(CarCost));
    }
}

void CarSelection::Hil8normalBtn() {
    if (normalBtn) normalBtn->sprite = normalBtn1;
    if (Advanced) Advanced->sprite = Advanced2;
}

void CarSelection::Hil8AdancedBtn() {
    if (normalBtn) normalBtn->sprite = normalBtn2;
    if (Advanced) Advanced->sprite = Advanced1;
}

void CarSelection::slideOut(int truck, float toX) {
    gh::GameObject* m = model(truck);
    if (!m) return;
    // An earlier step may have left this model's tweens paused in resetOtherCars, so that is
    // lifted before the new slide.
    engine().tweens().setPaused(*m, false);
    engine().tweens().moveAxis(*m, gh::TweenAxis::X, toX, SlideSeconds).ease(gh::Ease::InOutBack);
}

void CarSelection::Next() {
    // Ignored at the last truck and during a step: a second change of index would make
    // resetOtherCars work out the wrong model as the one that slid.
    if (index >= int(Cars.size()) || nextclicked || prevclicked) return;
    nextclicked = true;
    ++index;
    // Price and buttons follow the new index at once, ahead of the model, which appears 0.55 s
    // later.
    UpdateTruck();
    engine().log().info("next", index);
    // index has already moved on, so the truck leaving is the one before it.
    slideOut(index - 1, NextSlideX);
    invoke(&CarSelection::showCar, ShowCarDelay);
}

void CarSelection::prev() {
    if (index < 2 || prevclicked || nextclicked) return;
    prevclicked = true;
    --index;
    engine().log().info("prev", index);
    UpdateTruck();
    // Going back, the truck leaving is the one after the new index.
    slideOut(index + 1, PrevSlideX);
    invoke(&CarSelection::showCar, ShowCarDelay);
}

void CarSelection::showCar() {
    if (gh::GameObject* m = model(index)) m->setActive(true);
    // The step ends 0.55 + 0.3 = 0.85 s after the click, just past the 0.8 s slide, so the old
    // model has time to leave before it is reset.
    invoke(&CarSelection::resetOtherCars, ResetDelay);
}

void CarSelection::resetOtherCars() {
    for (int truck = 1; truck <= int(Cars.size()); ++truck) {
        gh::GameObject* m = model(truck);
        if (!m) continue;
        if (truck == index) {
            m->setActive(true);
            continue;
        }
        m->setActive(false);
        glm::vec3 p = m->transform().position();
        // Undoes the slide, so the model stands in its place when it is next shown; y and z are
        // kept.
        p.x = 0.0f;
        m->transform().setPosition(p);
    }
    // A step from truck 2 to 3 leaves index at 3, so truck 2 slid. Outside a step the 0 matches no
    // model and nothing is paused.
    const int slid = nextclicked ? index - 1 : prevclicked ? index + 1 : 0;
    if (gh::GameObject* m = model(slid)) engine().tweens().setPaused(*m, true);
    // Cleared last, as the line that finds the slid model still needs them; from here a new step
    // is accepted.
    nextclicked = prevclicked = false;
}

bool CarSelection::canAfford(int price, gh::Text* priceLabel) {
    // A balance equal to the price is enough.
    const int balance = engine().prefs().getInt(PrefKeys::totalcoins);
    if (balance >= price) return true;
    engine().log().info("NoMoney");
    // A price of 500 with a balance of 350 reports 150 missing.
    sayNoMoney(price - balance, priceLabel);
    return false;
}

std::string CarSelection::noMoneyText(int missing) {
    return "NOT ENOUGH COINS: " + std::to_string(missing) + " MORE NEEDED";
}

void CarSelection::sayNoMoney(int missing, gh::Text* priceLabel) {
    // A missing label or a label without a cue skips the shake, and the notice still speaks.
    if (RefusalCue* cue = priceLabel ? priceLabel->getComponent<RefusalCue>() : nullptr) cue->Play();
    if (notice) notice->Say(noMoneyText(missing));
}

// A price below zero in the scene data pays the player nothing.
void CarSelection::spend(int price) { engine().prefs().addInt(PrefKeys::totalcoins, -std::max(price, 0)); }

void CarSelection::BuyCar() {
    // An owned truck is not sold twice.
    if (owned()) return;
    const int price = priceOf(CarCost);
    if (!canAfford(price, CoinsText.get())) return;
    engine().prefs().setInt(PrefKeys::CarStatus(index), 1);
    spend(price);
    // Reads the saved status again, so it must follow the write above to swap the lock and price
    // for the select button.
    UpdateTruck();
}

void CarSelection::normalCar() {
    Hil8normalBtn();
    showKit(false);
    gh::setActive(upgradebtn, false);
    gh::setActive(upgradeCoinBg, false);
    // A truck not yet owned keeps its lock and price on show.
    if (owned()) {
        gh::setActive(select, true);
        gh::setActive(LockButton, false);
        showText(upgradeCoinsText, false);
    }
    engine().prefs().setInt(PrefKeys::selectedPart, 1);
}

void CarSelection::upgradeCar() { UpGradeCar(); }

void CarSelection::UpGradeCar() {
    // A locked truck stays on the normal tab.
    if (!owned()) return;
    if (!upgraded()) {
        // What the upgrade buys, with its price.
        Hil8AdancedBtn();
        // Shows the kit without writing selectedPart, so looking at the upgrade does not choose
        // it.
        showKit(true);
        gh::setActive(upgradebtn, true);
        gh::setActive(upgradeCoinBg, true);
        gh::setActive(select, true);
        showText(upgradeCoinsText, true);
        if (upgradeCoinsText) upgradeCoinsText->text = std::to_string(priceOf(CarUpgradeCost));
        return;
    }
    showUpgradedVersion();
}

void CarSelection::showUpgradedVersion() {
    // 2 stands for the upgraded version, 1 for the normal one.
    engine().prefs().setInt(PrefKeys::selectedPart, 2);
    // The tab on show stays highlighted, so the page says which version select drives.
    Hil8AdancedBtn();
    showKit(true);
    gh::setActive(upgradebtn, false);
    gh::setActive(upgradeCoinBg, false);
    gh::setActive(select, true);
    gh::setActive(LockButton, false);
    showText(upgradeCoinsText, false);
}

void CarSelection::upgradeBtn() {
    // Only an owned truck without its upgrade can buy it: nothing is charged twice.
    if (!owned() || upgraded()) return;
    const int price = priceOf(CarUpgradeCost);
    if (!canAfford(price, upgradeCoinsText.get())) return;
    engine().prefs().setInt(PrefKeys::CarupgareStatus(index), 1);
    spend(price);
    // Moves straight to the upgraded version, which also hides the buy button and its price.
    showUpgradedVersion();
}

void CarSelection::selectCar() {
    engine().log().info("selectcar");
    if (!owned()) return;
    // Saved before either way out below, and ShowCarSel opens the page on this truck next time.
    engine().prefs().setInt(PrefKeys::SelectedCar, index);
    engine().log().info("LevelComplete.Gonextlevel", LevelHandOff::Gonextlevel);
    if (!LevelHandOff::Gonextlevel) {
        engine().log().info("formhereeeeeeeeeeeeee");
        if (Menu::instance) Menu::instance->showLevelsection();
        return;
    }
    continueWithNextLevel();
}

void CarSelection::continueWithNextLevel() {
    // With every level done there is no next level: the player picks one instead.
    const int level = engine().prefs().getInt(PrefKeys::LevelsUnlocked);
    // LevelsUnlocked can be one past the last level; start then returns false and the level page
    // opens.
    if (!LevelStart::start(engine(), level) && Menu::instance) Menu::instance->showLevelsection();
    // Cleared whether or not a level started, so a later select goes to the level page again
    // unless the flag is set anew.
    LevelHandOff::Gonextlevel = false;
}

void CarSelection::reflect(gh::Reflect& r) {
    // Scenes refer to members by these strings, odd spellings included, so a renamed one has to
    // change there too.
    r.field("TotalCoins", TotalCoins);
    r.field("normalBtn", normalBtn);
    r.field("Advanced", Advanced);
    r.field("normalBtn1", normalBtn1);
    r.field("normalBtn2", normalBtn2);
    r.field("Advanced1", Advanced1);
    r.field("Advanced2", Advanced2);
    r.field("index", index);
    r.field("Cars", Cars);
    r.field("select", select);
    r.field("upgradebtn", upgradebtn);
    r.field("upgradeCoinBg", upgradeCoinBg);
    r.field("coinsCostText", coinsCostText);
    r.field("LockButton", LockButton);
    r.field("CoinsText", CoinsText);
    r.field("upgradeCoinsText", upgradeCoinsText);
    r.field("CarCost", CarCost);
    r.field("CarUpgradeCost", CarUpgradeCost);
    r.field("truckInfo", truckInfo);
    r.field("notice", notice);
    r.field("nextclicked", nextclicked);
    r.field("prevclicked", prevclicked);
    r.op("ShowCarSel", &CarSelection::ShowCarSel);
    r.op("Next", &CarSelection::Next);
    r.op("prev", &CarSelection::prev);
    r.op("showCar", &CarSelection::showCar);
    r.op("resetOtherCars", &CarSelection::resetOtherCars);
    r.op("UpdateTruck", &CarSelection::UpdateTruck);
    r.op("Hil8normalBtn", &CarSelection::Hil8normalBtn);
    r.op("Hil8AdancedBtn", &CarSelection::Hil8AdancedBtn);
    r.op("normalCar", &CarSelection::normalCar);
    // Three names that are easily mixed up: upgradeCar and UpGradeCar open the upgraded tab, while
    // upgradeBtn pays for the upgrade.
    r.op("upgradeCar", &CarSelection::upgradeCar);
    r.op("UpGradeCar", &CarSelection::UpGradeCar);
    r.op("upgradeBtn", &CarSelection::upgradeBtn);
    r.op("BuyCar", &CarSelection::BuyCar);
    r.op("selectCar", &CarSelection::selectCar);
}
