/*
 * Runs one level from set-up to its end. awake builds the level from the saved choices and stops
 * time behind the briefing; CloseTargetPanel lets the run clock go. From then on update advances
 * the clock, compares kills with the target and runs the countdown, recording the outcome in
 * islevelCompleted and islevelFail. Completion leads through two delayed calls to the next scene,
 * while failure holds the video panel open until the player continues or gives up. The panels
 * share one time scale, and popUpEnabled keeps the HUD hidden during introductions.
 */
#include "level/GameManager.h"

#include "common/LevelRules.h"
#include "common/LevelTable.h"
#include "common/PrefKeys.h"
#include "common/TruckStatus.h"
#include "common/VehicleController.h"
#include "level/BriefingTexts.h"
#include "level/CountdownLabel.h"
#include "level/fillingscript.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweens.h"
#include "services/SoundManager.h"

GameManager* GameManager::instance = nullptr;
// Static, so the reason is still there for the fail screen's label after the level scene has been
// replaced. awake resets it for each new level.
FailReason GameManager::lastFailure = FailReason::Unknown;

namespace {

constexpr glm::vec4 CountdownRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float PopRise = 350.0f;  // the kill pop-up's height at the top of its rise

}  // namespace

// ---- data ------------------------------------------------------------------------------

void GameManager::reflect(gh::Reflect& r) {
    reflectReferences(r);
    reflectState(r);
    reflectOperations(r);
}

// The strings are the names the fields are registered under, odd spellings included. Data that
// refers to a field by name stops matching if its string changes.
void GameManager::reflectReferences(gh::Reflect& r) {
    r.field("cam1", cam1);
    r.field("cam2", cam2);
    r.field("orbitCam", orbitCam);
    r.field("timerPZCam", timerPZCam);
    r.field("BlasterPZCam", BlasterPZCam);
    r.field("DiffusePZCam", DiffusePZCam);
    r.field("PlayerHealthBar", PlayerHealthBar);
    r.field("carUpgradeFilling", carUpgradeFilling);
    r.field("timertext", timertext);
    r.field("timerBG", timerBG);
    r.field("CoinsText", CoinsText);
    r.field("targetText", targetText);
    r.field("levels", levels);
    r.field("cars", cars);
    r.field("carImages", carImages);
    r.field("PlayerCarImage", PlayerCarImage);
    r.field("LCparty", LCparty);
    r.field("targetPanel", targetPanel);
    r.field("TargetCountText", TargetCountText);
    r.field("PowerUPCountText", PowerUPCountText);
    r.field("TargetTimeValue", TargetTimeValue);
    r.field("VideoPanel", VideoPanel);
    r.field("PausePanel", PausePanel);
    r.field("ingameHud", ingameHud);
    r.field("InstantiateZombie", InstantiateZombie);
    r.field("HelpPopupPage", HelpPopupPage);
    r.field("AccelHelp", AccelHelp);
    r.field("breakHelp", breakHelp);
    r.field("leftHelp", leftHelp);
    r.field("rightHelp", rightHelp);
    r.field("playerHealthHelp", playerHealthHelp);
    r.field("targetPPHelp", targetPPHelp);
    r.field("CamPopupHelp", CamPopupHelp);
    r.field("blasterHelp", blasterHelp);
    r.field("diffuseHelp", diffuseHelp);
    r.field("TImerPHelp", TImerPHelp);
    r.field("powerboosterPHelp", powerboosterPHelp);
    r.field("FirstLevelEnemies", FirstLevelEnemies);
    r.field("poptextObj", poptextObj);
}

void GameManager::reflectState(gh::Reflect& r) {
    r.field("levelTarget", levelTarget);
    r.field("LPowerUpCount", LPowerUpCount);
    r.field("isTimerMode", isTimerMode);
    r.field("time_to_complete", time_to_complete);
    r.field("isTragetFreeMode", isTragetFreeMode);
    r.field("levelAlreadyPlayed", levelAlreadyPlayed);
    r.field("TargetCompleted", TargetCompleted);
    r.field("Coins", Coins);
    r.field("MyTime", MyTime);
    r.field("revtime", revtime);
    r.field("displayMinutes", displayMinutes);
    r.field("displaySeconds", displaySeconds);
    r.field("runTimer", runTimer);
    r.field("islevelFail", islevelFail);
    r.field("islevelCompleted", islevelCompleted);
    r.field("isPowerEnable", isPowerEnable);
    r.field("popUpEnabled", popUpEnabled);
    r.field("CamIndex", CamIndex);
}

void GameManager::reflectOperations(gh::Reflect& r) {
    r.op("CloseTargetPanel", &GameManager::CloseTargetPanel);
    r.op("PausePage", &GameManager::PausePage);
    r.op("ResumePage", &GameManager::ResumePage);
    r.op("Replay", &GameManager::Replay);
    r.op("HomePage", &GameManager::HomePage);
    r.op("switchCam", &GameManager::switchCam);
    r.op("CarPowerEnable", &GameManager::CarPowerEnable);
    r.op("closePopUp", &GameManager::closePopUp);
    r.op("ContinueAfterVideo", &GameManager::ContinueAfterVideo);
    r.op("CloseWatchVideo", &GameManager::CloseWatchVideo);
    r.op("hideHud", &GameManager::hideHud);
    r.op("ShowHud", &GameManager::ShowHud);
    r.op("PopText", &GameManager::PopText);
    r.op("showTarget", &GameManager::showTarget);
    r.op("LCCam", &GameManager::LCCam);
    r.op("displayTime", &GameManager::displayTime);
    r.op("ShowWatchVideo", &GameManager::ShowWatchVideo);
    r.op("LevelCompletedParty", &GameManager::LevelCompletedParty);
    r.op("LevelCompleted", &GameManager::LevelCompleted);
    r.op("LevelFail", &GameManager::LevelFail);
    r.op("hideAllLevels", &GameManager::hideAllLevels);
    r.op("hideAllCars", &GameManager::hideAllCars);
}

// ---- set-up ----------------------------------------------------------------------------

void GameManager::awake() {
    instance = this;
    lastFailure = FailReason::Unknown;
    gh::Prefs& prefs = engine().prefs();
    const int level = prefs.getInt(PrefKeys::selectedLevel);
    setActive(LCparty, false);
    setActive(PausePanel, false);
    // All layouts and trucks go off first, because showLayoutAndTruck only switches on the chosen
    // ones.
    hideAllLevels();
    hideAllCars();
    if (level <= 4) helpCamerasOff();
    playLevelMusic();
    // Has to come before showLayoutAndTruck, which subtracts 1 from the saved truck number and
    // uses it as an index; a saved 0 would become -1.
    chooseTruckWhenNoneIs();
    showLayoutAndTruck(level);
    // The newest open level doesn't count as played: with 4 unlocked, level 3 gives true and level
    // 4 gives false.
    levelAlreadyPlayed = level < prefs.getInt(PrefKeys::LevelsUnlocked);
    // The level's rules must be in these members before the zombie spawner is switched and the
    // briefing is written from them.
    LevelRules::apply(level, levelTarget, LPowerUpCount, isTimerMode, time_to_complete, isTragetFreeMode);
    setActive(InstantiateZombie, isTragetFreeMode);
    writeBriefing();
    showTarget();
    setActive(VideoPanel, false);
    startIntroductions(level);
}

void GameManager::start() {
    setActive(cam2, false);
    setActive(cam1, true);
    // Looked up by name, replacing any reference the field was loaded with; LCCam uses it for the
    // completion view.
    orbitCam = engine().find("OrbitCam");
}

void GameManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::helpCamerasOff() {
    setActive(timerPZCam, false);
    setActive(BlasterPZCam, false);
    setActive(DiffusePZCam, false);
}

void GameManager::playLevelMusic() {
    // A level runs with or without the music manager (a level scene opened on its own has none).
    if (SoundManager::instance) SoundManager::instance->ChangeBGMusic(1, true);
}

// A level opened on its own from fresh progress has no truck chosen yet (the menu writes the first
// choice): truck 1 plays, and the zombies' damage and the cameras read the same number.
void GameManager::chooseTruckWhenNoneIs() {
    gh::Prefs& prefs = engine().prefs();
    const int car = prefs.getInt(PrefKeys::SelectedCar);
    if (car >= 1) return;
    if (prefs.hasKey(PrefKeys::SelectedCar))
        engine().log().warning("\"SelectedCar\" " + std::to_string(car) + " names no truck: truck 1 plays");
    prefs.setInt(PrefKeys::SelectedCar, 1);
}

void GameManager::showLayoutAndTruck(int level) {
    // Below level 1 there is no layout index: the first layout stands in.
    const int layout = level >= 1 ? (level - 1) % 5 : 0;
    if (layout < int(levels.size())) setActive(levels[size_t(layout)], true);
    // Saved truck numbers start at 1, list positions at 0. A number beyond either list shows no
    // truck or leaves the picture as it was.
    const int car = engine().prefs().getInt(PrefKeys::SelectedCar) - 1;
    if (car < int(cars.size())) setActive(cars[size_t(car)], true);
    if (PlayerCarImage && car < int(carImages.size())) PlayerCarImage->sprite = carImages[size_t(car)];
}

void GameManager::writeBriefing() {
    if (TargetCountText) TargetCountText->text = BriefingTexts::count(levelTarget);
    if (PowerUPCountText) PowerUPCountText->text = BriefingTexts::count(LPowerUpCount);
    if (TargetTimeValue) TargetTimeValue->text = BriefingTexts::time(isTimerMode, time_to_complete);
    // The timer's text and background show only in levels with a countdown.
    if (timertext) timertext->gameObject().setActive(isTimerMode);
    setActive(timerBG, isTimerMode);
}

void GameManager::startIntroductions(int level) {
    gh::Prefs& prefs = engine().prefs();
    if (level == 1 && prefs.getInt(PrefKeys::firstTime) == 0) {
        // Marked as seen before the sequence starts, so leaving the level halfway doesn't bring
        // the introduction back. The ones for levels 2 and 4 keep no such mark and run on each
        // visit.
        prefs.setInt(PrefKeys::firstTime, 1);
        startSequence(ShowIntroObjects());
    }
    if (level == 2) startSequence(ShowIntroTimerPowerUP());
    if (level == 4) startSequence(ShowIntroPowerUP());
    // Doesn't depend on the level number, so it can run beside one of the introductions above.
    if (prefs.getInt(PrefKeys::selectedPart) == 2 && prefs.getInt(PrefKeys::firstTimeUpCar) == 0) {
        prefs.setInt(PrefKeys::firstTimeUpCar, 1);
        startSequence(ShowIntroboosterPowerUP());
    }
}

void GameManager::hideAllLevels() {
    for (auto& l : levels) setActive(l, false);
}

void GameManager::hideAllCars() {
    for (auto& c : cars) setActive(c, false);
}

// ---- every frame -----------------------------------------------------------------------

void GameManager::update() {
    handleBackKey();
    if (targetText) targetText->text = std::to_string(TargetCompleted) + "/" + std::to_string(levelTarget);
    // Once the countdown has gone below zero the clock stands still. After a continue, displayTime
    // first lifts revtime above zero again, and the clock moves on from the following frame.
    if (!islevelFail && revtime >= 0.0f && runTimer) advanceRunClock();
    // Checked before failure, so when the last kill and a failure fall in the same frame the level
    // counts as completed.
    if (TargetCompleted >= levelTarget && !islevelCompleted) completeLevel();
    // Repeats every frame while islevelFail is set, so hiding the panel alone wouldn't last;
    // ContinueAfterVideo clears the flag as well. A countdown that runs out below opens the panel
    // on the next frame.
    if (islevelFail && !islevelCompleted) ShowWatchVideo();
    if (isTimerMode) runCountdown();
    if (CoinsText) CoinsText->text = std::to_string(Coins);
    // Applied every frame, so a ShowHud call has no lasting effect until popUpEnabled is cleared.
    if (popUpEnabled) hideHud();
}

void GameManager::handleBackKey() {
    const gh::Input* input = engine().findService<gh::Input>();
    if (!input || !input->backPressed()) return;
    // The back key works as a toggle: it closes an open pause panel and otherwise opens it.
    if (PausePanel && PausePanel->activeInHierarchy()) ResumePage();
    else PausePage();
}

void GameManager::advanceRunClock() {
    // The time is summed in ticks, and MyTime is only a float copy, so its rounding isn't fed back
    // into the sum. If MyTime no longer equals the copy last written, something else has set it,
    // and the ticks start again from that value: shown 12.5, set to 7.5, it goes on from 7.5.
    if (MyTime != clockShown_) runTicks_ = gh::Time::toTicks(MyTime);
    runTicks_ += engine().time().deltaTicks();
    MyTime = float(gh::Time::toSeconds(runTicks_));
    clockShown_ = MyTime;
    engine().log().info("Time", MyTime);
}

void GameManager::runCountdown() {
    displayTime();
    if (revtime <= 0.0f) {
        // In target-free mode lasting until zero wins the level; otherwise it fails. revtime stays
        // at or below zero on later frames, so without the check on islevelCompleted the
        // completion calls would be scheduled again and again.
        if (isTragetFreeMode) {
            if (!islevelCompleted) completeLevel();
        } else {
            engine().log().info("levelfail");
            islevelFail = true;
        }
    }
    // Stays red for the rest of the level, also after a continue.
    if (revtime <= 10.0f && timertext) timertext->color = CountdownRed;
}

void GameManager::displayTime() {
    // With 120 seconds allowed and 20.4 run, 99.6 remain, which the label rounds to 100 and shows
    // as "01:40". The subtraction is done afresh each time, so seconds added by a continue show at
    // once.
    revtime = time_to_complete - MyTime;
    engine().log().info("revtime", revtime);
    const CountdownLabel label = CountdownLabel::of(revtime);
    displayMinutes = label.displayMinutes;
    displaySeconds = label.displaySeconds;
    if (timertext) timertext->text = label.text;
}

// ---- completion and failure --------------------------------------------------------------

void GameManager::completeLevel() {
    LCCam();
    engine().log().info("levelCompleted");
    // Keeps update and runCountdown from completing the level twice, and also blocks the failure
    // panel if the countdown runs out before the scene changes.
    islevelCompleted = true;
    // Both delays count from this moment, so the party shows for three seconds before
    // LevelCompleted loads the next scene.
    invoke(&GameManager::LevelCompletedParty, 2.0f);
    invoke(&GameManager::LevelCompleted, 5.0f);
}

void GameManager::LCCam() {
    VehicleController* truck = VehicleController::active.get();
    if (!truck || !truck->body) return;
    // A kinematic body is no longer moved by forces or collisions, so the truck holds still for
    // the completion view. With no active truck or body, the cameras stay as they are.
    truck->body->isKinematic = true;
    setActive(cam1, false);
    setActive(cam2, false);
    if (!orbitCam) return;
    // Switched on before the message, so "LCAnim" goes to an active object.
    orbitCam->setActive(true);
    orbitCam->sendMessage("LCAnim");
}

void GameManager::LevelCompletedParty() { setActive(LCparty, true); }

void GameManager::LevelCompleted() {
    // Stored before the scene change, so the next scene can read the total. LevelFail loads its
    // scene without this write.
    engine().prefs().setInt(PrefKeys::coins, Coins);
    engine().scenes().load("LevelComplete");
}

// A countdown at zero fails the level whatever the truck's health; otherwise the truck was destroyed.
FailReason GameManager::failReason() const {
    // In target-free mode a countdown at zero is a win, so a failure there is always put down to
    // the truck.
    return isTimerMode && !isTragetFreeMode && revtime <= 0.0f ? FailReason::TimeUp : FailReason::Destroyed;
}

void GameManager::ShowWatchVideo() {
    // Set before the panel is shown, because a FailReasonLabel on it reads the reason as it is
    // enabled.
    lastFailure = failReason();
    setActive(VideoPanel, true);
    hideHud();
    setTimeScale(0.0f);
}

void GameManager::ContinueAfterVideo() {
    setTimeScale(1.0f);
    islevelFail = false;
    setActive(VideoPanel, false);
    ShowHud();
    if (TruckStatus* truck = TruckStatus::instance) truck->health = truck->maxhealth;
    // MyTime keeps running on, so the limit is raised instead: at 100 allowed and 100.5 run,
    // revtime goes from -0.5 to 49.5. Without this the next displayTime would find the time still
    // used up and fail the level again. A destroyed truck in a countdown level gets the extra time
    // too.
    if (isTimerMode) time_to_complete += 50.0f;
}

void GameManager::CloseWatchVideo() {
    setTimeScale(1.0f);
    LevelFail();
}

void GameManager::LevelFail() { engine().scenes().load("LevelFail"); }

// ---- panels, HUD and cameras ---------------------------------------------------------------

void GameManager::showTarget() {
    hideHud();
    setActive(targetPanel, true);
    // Holds the run clock apart from the time scale, so it stays stopped until CloseTargetPanel
    // even if something else starts time again.
    runTimer = false;
    setTimeScale(0.0f);
}

void GameManager::CloseTargetPanel() {
    setTimeScale(1.0f);
    setActive(targetPanel, false);
    runTimer = true;
}

void GameManager::PausePage() {
    setActive(PausePanel, true);
    setTimeScale(0.0f);
}

void GameManager::ResumePage() {
    setTimeScale(1.0f);
    setActive(PausePanel, false);
}

void GameManager::Replay() {
    setTimeScale(1.0f);
    setActive(PausePanel, false);
    // Loads the scene of the saved theme; its awake reads the saved level again, so the same level
    // starts over.
    engine().scenes().load(LevelTable::themeScene(engine().prefs().getInt(PrefKeys::selectedTheme)));
}

void GameManager::HomePage() {
    engine().scenes().load("Menu");
    engine().prefs().setString(PrefKeys::GoTOMenu, "Menu");
}

void GameManager::switchCam() {
    if (CamIndex == 1) {
        CamIndex = 2;
        // The new camera goes on before the old one goes off, so there is no moment with both off.
        setActive(cam2, true);
        setActive(cam1, false);
    } else {
        CamIndex = 1;
        setActive(cam1, true);
        setActive(cam2, false);
    }
}

void GameManager::CarPowerEnable() {
    // Needs a filling of exactly 1; at 0.99 the call changes nothing.
    if (fillingscript::instance && fillingscript::instance->value == 1.0f) isPowerEnable = true;
}

void GameManager::hideHud() {
    engine().log().info("hideHud");
    setActive(ingameHud, false);
}

void GameManager::ShowHud() {
    engine().log().info("showHud");
    setActive(ingameHud, true);
}

// There is one scale and no nesting: whichever panel calls last decides whether time runs.
void GameManager::setTimeScale(float scale) { engine().time().setTimeScale(scale); }

// ---- introductions and the kill pop-up ----------------------------------------------------

gh::Sequence GameManager::ShowIntroObjects() {
    // The first enemies stay away while the controls are explained and come back at the end, after
    // waits of 5 and seven times 2 seconds, 19 in all.
    for (auto& e : FirstLevelEnemies) setActive(e, false);
    ShowHud();
    setActive(HelpPopupPage, true);
    co_await gh::wait(5.0f);
    engine().log().info("wrkng");
    setActive(HelpPopupPage, true);
    setActive(AccelHelp, true);
    co_await gh::wait(2.0f);
    setActive(AccelHelp, false);
    setActive(breakHelp, true);
    co_await gh::wait(2.0f);
    setActive(breakHelp, false);
    setActive(leftHelp, true);
    co_await gh::wait(2.0f);
    setActive(leftHelp, false);
    setActive(rightHelp, true);
    co_await gh::wait(2.0f);
    setActive(HelpPopupPage, true);
    setActive(rightHelp, false);
    setActive(targetPPHelp, true);
    co_await gh::wait(2.0f);
    setActive(targetPPHelp, false);
    setActive(playerHealthHelp, true);
    co_await gh::wait(2.0f);
    setActive(playerHealthHelp, false);
    setActive(CamPopupHelp, true);
    co_await gh::wait(2.0f);
    setActive(HelpPopupPage, false);
    popUpEnabled = false;
    for (auto& e : FirstLevelEnemies) setActive(e, true);
}

gh::Sequence GameManager::ShowIntroTimerPowerUP() {
    // Set before the first wait, so update keeps the HUD hidden from the start. The sequence ends
    // with its help page still open, and closePopUp clears the flag, the camera and the page.
    popUpEnabled = true;
    co_await gh::wait(3.0f);
    hideHud();
    setActive(timerPZCam, true);
    co_await gh::wait(4.0f);
    setActive(HelpPopupPage, true);
    setActive(TImerPHelp, true);
}

gh::Sequence GameManager::ShowIntroPowerUP() {
    popUpEnabled = true;
    co_await gh::wait(3.0f);
    hideHud();
    // Without its cameras the introduction ends here, and the level goes on as after a closed page.
    if (!BlasterPZCam) {
        closePopUp(nullptr);
        co_return;
    }
    BlasterPZCam->setActive(true);
    co_await gh::wait(3.0f);
    setActive(HelpPopupPage, true);
    setActive(blasterHelp, true);
    co_await gh::wait(3.0f);
    // A page closed before the diffuse view ends the introduction: that view, with no page left
    // to close it, would keep the truck out of sight for the rest of the level.
    if (HelpPopupPage && !HelpPopupPage->activeSelf()) co_return;
    // Checked again because the references may have emptied during the waits. Closing through
    // closePopUp also turns the help cameras off and brings the HUD back.
    if (!BlasterPZCam || !DiffusePZCam) {
        closePopUp(blasterHelp.get());
        co_return;
    }
    BlasterPZCam->setActive(false);
    DiffusePZCam->setActive(true);
    setActive(blasterHelp, false);
    co_await gh::wait(0.5f);
    setActive(diffuseHelp, true);
}

gh::Sequence GameManager::ShowIntroboosterPowerUP() {
    engine().log().info("callinvoke");
    popUpEnabled = true;
    co_await gh::wait(3.0f);
    setActive(HelpPopupPage, true);
    setActive(powerboosterPHelp, true);
    // Unlike the power-up introductions for levels 2 and 4, this one takes its page down by
    // itself, three seconds after showing it.
    co_await gh::wait(3.0f);
    popUpEnabled = false;
    setActive(HelpPopupPage, false);
    setActive(powerboosterPHelp, false);
}

void GameManager::closePopUp(gh::GameObject* popUp) {
    // Cleared along with ShowHud, since the next update would otherwise hide the HUD again. popUp
    // can be null, as when the introduction ends before any help is up.
    popUpEnabled = false;
    helpCamerasOff();
    setActive(popUp, false);
    setActive(HelpPopupPage, false);
    ShowHud();
}

void GameManager::PopText() {
    if (!poptextObj) return;
    // A kill during an earlier rise starts over from the bottom: the old tween is cancelled first,
    // or it would go on moving the text after the reset.
    riseTween_.cancel();
    poptextObj->transform().setLocalPosition(glm::vec3(0.0f));
    startSequence(TextPop("", 1.5f));
}

gh::Sequence GameManager::TextPop(std::string text, float time) {
    // The pop-up shows what it was built with; the text is not written into it.
    if (!poptextObj) co_return;
    poptextObj->setActive(true);
    if (auto* tweens = engine().findService<gh::Tweens>()) {
        // The rise takes 0.8 of the 1.5 seconds PopText asks for, so the text rests at the top for
        // about 0.7. Without the tween service it shows without moving.
        riseTween_ = tweens->moveAxis(*poptextObj, gh::TweenAxis::Y, PopRise, 0.8f, gh::TweenSpace::Local);
        riseTween_.ease(gh::Ease::InOutSine);
    }
    co_await gh::wait(time);
    setActive(poptextObj, false);
}
