/*
 * Shows the menu's pages by switching their objects on and off. No variable records the current
 * page, so BackBtn() finds it by asking which objects are active. start() sets up time, the chosen
 * truck, music and labels, then opens the garage or the main page by the saved GoTOMenu value;
 * afterwards control comes from the operations named in reflect() and from the back key through
 * update(). MenuCar is switched apart from the pages, and hideAllPages() leaves it as it is.
 */
#include "frontend/Menu.h"

#include <algorithm>

#include "common/LevelHandOff.h"
#include "common/LevelTable.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"

// Null until a menu has started, and null again once that menu is destroyed.
Menu* Menu::instance = nullptr;

namespace {
constexpr int MenuTrack = 0;
}  // namespace

std::string Menu::progressText(int levelsUnlocked) {
    // Past the last level the count stops at every level done.
    return std::to_string(std::min(levelsUnlocked, LevelTable::LevelCount)) + "/ " +
           std::to_string(LevelTable::LevelCount);
}

void Menu::start() {
    engine().time().setTimeScale(1.0f);  // a level's home button leaves time frozen
    if (gh::Device* device = engine().findService<gh::Device>()) device->setSleepTimeout(gh::Device::NeverSleep);
    gh::Prefs& prefs = engine().prefs();
    // Has to come before showSelectedCar(), which needs a truck number of 1 or more to find a
    // model.
    if (!prefs.hasKey(PrefKeys::SelectedCar)) prefs.setInt(PrefKeys::SelectedCar, 1);
    showSelectedCar();
    instance = this;
    playMenuMusic();
    showLabels();
    if (prefs.getString(PrefKeys::GoTOMenu) == OpenGarage) {
        gh::setActive(MenuCar, false);
        showCarsection();
        // The request for the garage counts once: it is put back here so that the next visit opens
        // on the main page.
        prefs.setString(PrefKeys::GoTOMenu, OpenMain);
    } else {
        gh::setActive(MenuCar, true);
        showMenu();
    }
}

void Menu::showSelectedCar() {
    const int car = engine().prefs().getInt(PrefKeys::SelectedCar);
    // Trucks count from 1 and the list from 0: with five models, truck 5 is cars[4], while 0 or 6
    // switches nothing on. No other model is switched off, which relies on all of them starting
    // inactive.
    if (car >= 1 && car <= int(cars.size())) gh::setActive(cars[size_t(car - 1)], true);
}

void Menu::showLabels() {
    gh::Prefs& prefs = engine().prefs();
    if (levelNum) levelNum->text = progressText(prefs.getInt(PrefKeys::LevelsUnlocked));
    if (Totalcoins) Totalcoins->text = std::to_string(prefs.getInt(PrefKeys::totalcoins));
}

void Menu::playMenuMusic() {
    // The splash holds the manager; a menu opened on its own (a test, --scene Menu) runs silent.
    if (SoundManager::instance) SoundManager::instance->ChangeBGMusic(MenuTrack, true);
}

void Menu::update() {
    const gh::Input* input = engine().findService<gh::Input>();
    if (input && input->backPressed()) BackBtn();
}

void Menu::onDestroy() {
    // If another menu has started in the meantime, instance already points to that one and must
    // keep doing so.
    if (instance == this) instance = nullptr;
}

// The controls page is not in this list because it lies inside the settings and switches itself
// off when they close.
void Menu::hideAllPages() {
    gh::setActive(menuPage, false);
    gh::setActive(carselectionPage, false);
    gh::setActive(levelSelectionPage, false);
    gh::setActive(rateUsPage, false);
    gh::setActive(quitPage, false);
    gh::setActive(settingPanel, false);
}

void Menu::showMenu() {
    hideAllPages();
    gh::setActive(menuPage, true);
    gh::setActive(MenuCar, true);
}

void Menu::showCarsection() {
    hideAllPages();
    gh::setActive(carselectionPage, true);
}

void Menu::showLevelsection() {
    hideAllPages();
    gh::setActive(levelSelectionPage, true);
}

void Menu::PlayBtn() {
    engine().log().info("play");
    gh::setActive(MenuCar, false);
    gh::setActive(menuPage, false);
    gh::setActive(carselectionPage, true);
    // The garage's components get this message only on the way in from the play button;
    // showCarsection() opens the same page without it.
    if (carselectionPage) carselectionPage->sendMessage("ShowCarSel");
}

void Menu::Gosettings() {
    engine().log().info("Settings");
    hideAllPages();
    gh::setActive(settingPanel, true);
}

void Menu::SettingClose() { showMenu(); }

void Menu::rateUs() { showRateUs(true); }
void Menu::rateUsNo() { showRateUs(false); }

void Menu::showRateUs(bool open) {
    engine().log().info("rateUs");
    // The two pages swap, so exactly one of them is switched on after either button.
    gh::setActive(menuPage, !open);
    gh::setActive(rateUsPage, open);
}

void Menu::GoMoreGames() {
    engine().log().info("moregames");
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowMoregames();
}

void Menu::ExitYes() {
    engine().log().info("Yes");
    // The device service gets the first say in how to quit; without one the engine ends the
    // program itself.
    if (gh::Device* device = engine().findService<gh::Device>()) device->quit();
    else engine().quit();
}

void Menu::ExitNo() {
    engine().log().info("No");
    gh::setActive(quitPage, false);
}

// Goes back one step per press, from the innermost open page outwards. With only the main page
// open no branch matches and the press does nothing.
void Menu::BackBtn() {
    // Looks at the page's own flag, not its parents'; a page the scene did not assign counts as
    // closed.
    auto open = [](const gh::Ref<gh::GameObject>& page) { return page && page->activeSelf(); };
    // Both objects are active while the controls are open, so testing the settings alone first
    // would close the two in one press.
    if (open(settingPanel) && open(controlsPage)) {
        gh::setActive(controlsPage, false);
    } else if (open(settingPanel)) {
        gh::setActive(settingPanel, false);
        gh::setActive(menuPage, true);
    } else if (open(carselectionPage)) {
        // Backing out of the garage drops a pending move to the next level, which would otherwise
        // still be set on a later visit.
        LevelHandOff::Gonextlevel = false;
        gh::setActive(carselectionPage, false);
        gh::setActive(menuPage, true);
        gh::setActive(MenuCar, true);
    } else if (open(levelSelectionPage)) {
        gh::setActive(levelSelectionPage, false);
        // MenuCar is not touched, since the garage is shown without it.
        gh::setActive(carselectionPage, true);
    }
}

void Menu::GoAch() { engine().log().info("Ach"); }
void Menu::GoLeaderBoard() { engine().log().info("leaderB"); }
void Menu::rateUsYes() { engine().log().info("rateUs"); }
void Menu::Subscribe() { engine().log().info("Subscribe"); }
void Menu::fbLike() { engine().log().info("fbLike"); }
void Menu::follow() { engine().log().info("follow"); }

// Scenes refer to fields and operations by these strings, so a member renamed in the code must
// keep its old text here.
void Menu::reflect(gh::Reflect& r) {
    r.field("settingPanel", settingPanel);
    r.field("controlsPage", controlsPage);
    r.field("quitPage", quitPage);
    r.field("menuPage", menuPage);
    r.field("carselectionPage", carselectionPage);
    r.field("rateUsPage", rateUsPage);
    r.field("levelSelectionPage", levelSelectionPage);
    r.field("levelNum", levelNum);
    r.field("Totalcoins", Totalcoins);
    r.field("MenuCar", MenuCar);
    r.field("cars", cars);
    r.op("hideAllPages", &Menu::hideAllPages);
    r.op("showMenu", &Menu::showMenu);
    r.op("showCarsection", &Menu::showCarsection);
    r.op("showLevelsection", &Menu::showLevelsection);
    r.op("PlayBtn", &Menu::PlayBtn);
    r.op("Gosettings", &Menu::Gosettings);
    r.op("SettingClose", &Menu::SettingClose);
    r.op("rateUs", &Menu::rateUs);
    r.op("rateUsNo", &Menu::rateUsNo);
    r.op("GoMoreGames", &Menu::GoMoreGames);
    r.op("ExitYes", &Menu::ExitYes);
    r.op("ExitNo", &Menu::ExitNo);
    r.op("BackBtn", &Menu::BackBtn);
    r.op("GoAch", &Menu::GoAch);
    r.op("GoLeaderBoard", &Menu::GoLeaderBoard);
    r.op("rateUsYes", &Menu::rateUsYes);
    r.op("Subscribe", &Menu::Subscribe);
    r.op("fbLike", &Menu::fbLike);
    r.op("follow", &Menu::follow);
}
