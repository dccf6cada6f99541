/*
 * Opens the level page from the saved count of unlocked levels, then keeps the theme page in step
 * with the level list. awake marks the buttons and sets focus, theme and scroll; update watches
 * the scroll position and changes the theme once another page's levels come into view. The page
 * buttons go the other way: turnTo shows a page and then moves the list. Both paths share index,
 * the page now shown, and scrollSeen_, the last position handled. loadLevel checks the saved count
 * again and either explains the refusal or starts the level.
 */
#include "frontend/levelselection.h"

#include <algorithm>
#include <cmath>

#include "common/LevelStart.h"
#include "common/LevelTable.h"
#include "common/PrefKeys.h"
#include "frontend/NoticeLine.h"
#include "frontend/RefusalCue.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiPanel.h"

levelselection* levelselection::instance = nullptr;

namespace {

gh::GameObject* lockOf(const gh::Button& button) {
    gh::Transform* lock = button.gameObject().transform().find("Lock");
    return lock ? &lock->gameObject() : nullptr;
}

}  // namespace

// Pages one and two take five levels each and page three takes the rest: 5 gives 1, 6 gives 2, 11
// and above give 3. Zero or less also gives page 1.
int levelselection::pageFor(int levelsUnlocked) {
    if (levelsUnlocked <= 5) return 1;
    if (levelsUnlocked <= 10) return 2;
    return 3;
}

int levelselection::levelInView(float scrollPosition) {
    // A hair over, so the positions the page opens at land on their own level.
    constexpr float Hair = 1e-3f;
    // Level 6 opens at 5/25 = 0.2, and 0.2 * 25 could come out just under 5; with the hair added
    // it floors to 5 and gives level 6. At 1.0 the sum gives 26, which the clamp brings back to
    // 25, and a negative position gives 1.
    const int level = int(std::floor(scrollPosition * float(LevelTable::LevelCount) + Hair)) + 1;
    return std::clamp(level, 1, LevelTable::LevelCount);
}

void levelselection::awake() {
    instance = this;
    gh::Prefs& prefs = engine().prefs();
    // Fresh progress has no count yet; storing 1 opens level 1 here and for later reads of the
    // key.
    if (!prefs.hasKey(PrefKeys::LevelsUnlocked)) prefs.setInt(PrefKeys::LevelsUnlocked, 1);
    const int unlocked = prefs.getInt(PrefKeys::LevelsUnlocked);
    markLevels(unlocked);
    focusNewest(unlocked);
    showTheme(pageFor(unlocked));
    // Divided by the level count, so every level done puts the view at its far end.
    if (scroll) scroll->setNormalizedPosition({float(unlocked - 1) / float(LevelTable::LevelCount), 0.0f});
    // Read back from the view after it is placed, so the first update doesn't take the opening
    // position for a move by the player.
    if (scroll) scrollSeen_ = scroll->horizontalNormalizedPosition;
}

void levelselection::update() {
    if (!scroll || scroll->horizontalNormalizedPosition == scrollSeen_) return;
    scrollSeen_ = scroll->horizontalNormalizedPosition;
    const int page = pageFor(levelInView(scrollSeen_));
    if (page != index) showThemeKeepingFocus(page);
}

void levelselection::onDestroy() {
    // Another page may have taken the pointer in its own awake; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void levelselection::markLevels(int levelsUnlocked) {
    for (int level = 1; level <= int(LevelsBtns.size()); ++level) {
        gh::Button* button = LevelsBtns[size_t(level - 1)].get();
        if (!button) continue;
        gh::GameObject* lock = lockOf(*button);
        // Closed levels stay pressable: loadLevel refuses them.
        if (lock) lock->setActive(level > levelsUnlocked);
        // Only the newest open level pulses. With a count past the last button, as when every
        // level is done, none does.
        if (level == levelsUnlocked) pulse(button->gameObject());
    }
}

void levelselection::focusNewest(int levelsUnlocked) {
    gh::UiPanel* panel = getComponent<gh::UiPanel>();
    // Once every level is done the count passes the last button, so the last one is used. An empty
    // list gives 0, which the next check stops before the indexing.
    const int newest = std::min(levelsUnlocked, int(LevelsBtns.size()));
    if (!panel || newest < 1 || !LevelsBtns[size_t(newest - 1)]) return;
    panel->defaultButton = gh::Ref<gh::GameObject>(LevelsBtns[size_t(newest - 1)]->gameObject());
}

void levelselection::pulse(gh::GameObject& button) {
    engine()
        .tweens()
        .scale(button, {PulseScale, PulseScale, 1.0f}, PulseSeconds)
        .ease(gh::Ease::Linear)
        .repeat(gh::Tweens::Forever)
        .pingPong();
}

// Shows the same open or closed state as markLevels, but by swapping the button's own picture
// instead of its "Lock" child, and from a freshly read count.
void levelselection::checkLevelLocks() {
    const int unlocked = engine().prefs().getInt(PrefKeys::LevelsUnlocked);
    for (int level = 1; level <= int(LevelsBtns.size()); ++level) {
        gh::Button* button = LevelsBtns[size_t(level - 1)].get();
        if (!button) continue;
        if (gh::Image* picture = button->getComponent<gh::Image>())
            picture->sprite = level <= unlocked ? UnlockImg : LockImg;
        if (level == unlocked) pulse(button->gameObject());
    }
}

void levelselection::hideThemes() {
    for (const auto& page : themes) gh::setActive(page, false);
}

void levelselection::showTheme(int page) {
    // Everything is hidden first, so one page at most is up. A page number outside the list leaves
    // all hidden, yet index still takes it.
    hideThemes();
    index = page;
    if (page >= 1 && page <= int(themes.size())) gh::setActive(themes[size_t(page - 1)], true);
    markPageButtons();
}

void levelselection::markPageButtons() {
    if (gh::Button* next = nextPageButton.get()) next->interactable = index < PageCount;
    if (gh::Button* prev = prevPageButton.get()) prev->interactable = index > 1;
}

void levelselection::passFocusOn(gh::Button* focusedBefore) {
    gh::Button* next = nextPageButton.get();
    gh::Button* prev = prevPageButton.get();
    // Needs markPageButtons to have run already, since it judges by the new interactable state.
    // Turning from page 2 to 3 with the next button focused greys that button, so the focus goes
    // to the previous one. Focus on any other button is left alone.
    if (!focusedBefore || focusedBefore->interactable || (focusedBefore != next && focusedBefore != prev)) return;
    gh::Button* other = focusedBefore == next ? prev : next;
    gh::Ui* ui = engine().findService<gh::Ui>();
    if (ui && other && other->usable()) ui->setFocus(*other);
}

void levelselection::showThemeKeepingFocus(int page) {
    gh::Ui* ui = engine().findService<gh::Ui>();
    gh::Button* focused = ui ? ui->focusedButton() : nullptr;
    showTheme(page);
    passFocusOn(focused);
}

void levelselection::turnTo(int page) {
    showThemeKeepingFocus(page);
    // The next update sees this as a move and works out the page again, so each entry must map
    // back to its own page. For page 2 that means a position from 0.2 to just under 0.4, where
    // levelInView gives 6 to 10.
    if (scroll && page >= 1 && page <= int(pageScroll.size()))
        scroll->horizontalNormalizedPosition = pageScroll[size_t(page - 1)];
}

void levelselection::nextTheme() {
    if (index <= PageCount - 1) turnTo(index + 1);
}

void levelselection::PrevTheme() {
    if (index >= 2) turnTo(index - 1);
}

bool levelselection::playClick() {
    gh::Audio* audio = engine().findService<gh::Audio>();
    const gh::Camera* camera = gh::CameraView::activeCamera(engine());
    if (!audio || !audio->hasClip(ClickClip) || !camera) {
        engine().log().warning("levelselection: no click sound or no main camera; the level does not start");
        return false;
    }
    audio->playOneShot(ClickClip, camera->transform().position());
    return true;
}

std::string levelselection::lockedText(int level, int levelsUnlocked) {
    return "LEVEL " + std::to_string(level) + " IS LOCKED: FINISH LEVEL " + std::to_string(levelsUnlocked) + " FIRST";
}

void levelselection::sayLocked(int levelNum, int levelsUnlocked) {
    // The lock, its cue and the button are each optional; the notice below speaks even when there
    // is nothing to shake.
    if (levelNum >= 1 && levelNum <= int(LevelsBtns.size()))
        if (gh::Button* button = LevelsBtns[size_t(levelNum - 1)].get())
            if (gh::GameObject* lock = lockOf(*button))
                if (RefusalCue* cue = lock->getComponentInChildren<RefusalCue>()) cue->Play();
    if (notice) notice->Say(lockedText(levelNum, levelsUnlocked));
}

void levelselection::loadLevel(int levelNum) {
    const int unlocked = engine().prefs().getInt(PrefKeys::LevelsUnlocked);
    // The count includes the newest open level: with 3 unlocked, levels 1 to 3 start and level 4
    // is refused.
    if (unlocked < levelNum) {
        engine().log().info("Lockd");
        sayLocked(levelNum, unlocked);
        return;
    }
    engine().log().info("gotoLevel");
    if (!playClick()) return;
    const int theme = LevelTable::themeOf(levelNum);
    engine().log().info("index", theme);
    engine().log().info("index11111111", theme);
    LevelStart::start(engine(), levelNum);
}

void levelselection::reflect(gh::Reflect& r) {
    r.field("LevelsBtns", LevelsBtns);
    r.field("UnlockImg", UnlockImg);
    r.field("LockImg", LockImg);
    r.field("themes", themes);
    r.field("index", index);
    r.field("scroll", scroll);
    r.field("pageScroll", pageScroll);
    r.field("nextPageButton", nextPageButton);
    r.field("prevPageButton", prevPageButton);
    r.field("notice", notice);
    r.op("loadLevel", &levelselection::loadLevel);
    r.op("nextTheme", &levelselection::nextTheme);
    r.op("PrevTheme", &levelselection::PrevTheme);
    r.op("checkLevelLocks", &levelselection::checkLevelLocks);
    r.op("hideThemes", &levelselection::hideThemes);
}
