#pragma once
// Runs one level from set-up to its result: rules, briefing, kills, countdown, pause,
// introductions, completion, failure and continue.
#include <string>
#include <vector>

#include "level/FailReason.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GameManager : public gh::Component {
    GH_COMPONENT(GameManager)
public:
    static GameManager* instance;
    // Why the last level failed: set while its continue panel is up, read there and on the fail
    // screen; cleared when the next level is set up.
    static FailReason lastFailure;

    // Scene references.
    gh::Ref<gh::GameObject> cam1, cam2, orbitCam;
    gh::Ref<gh::GameObject> timerPZCam, BlasterPZCam, DiffusePZCam;
    gh::Ref<gh::GameObject> PlayerHealthBar, carUpgradeFilling;
    gh::Ref<gh::Text> timertext;
    gh::Ref<gh::GameObject> timerBG;
    gh::Ref<gh::Text> CoinsText, targetText;
    std::vector<gh::Ref<gh::GameObject>> levels, cars;
    std::vector<std::string> carImages;
    gh::Ref<gh::Image> PlayerCarImage;
    gh::Ref<gh::GameObject> LCparty, targetPanel;
    gh::Ref<gh::Text> TargetCountText, PowerUPCountText, TargetTimeValue;
    gh::Ref<gh::GameObject> VideoPanel, PausePanel, ingameHud, InstantiateZombie;
    gh::Ref<gh::GameObject> HelpPopupPage, AccelHelp, breakHelp, leftHelp, rightHelp, playerHealthHelp, targetPPHelp,
        CamPopupHelp, blasterHelp, diffuseHelp, TImerPHelp, powerboosterPHelp;
    std::vector<gh::Ref<gh::GameObject>> FirstLevelEnemies;
    gh::Ref<gh::GameObject> poptextObj;

    // Level rules.
    int levelTarget = 0;
    int LPowerUpCount = 0;
    bool isTimerMode = false;
    float time_to_complete = 90.0f;
    bool isTragetFreeMode = false;  // sic: scenes
    bool levelAlreadyPlayed = false;

    // Run state.
    int TargetCompleted = 0;
    int Coins = 0;
    // Open to writes from outside; clockShown_ keeps the last value written by this class, so a
    // difference between the two reveals such a write.
    float MyTime = 0.0f;
    float revtime = 0.0f;
    float displayMinutes = 0.0f;
    float displaySeconds = 0.0f;
    bool runTimer = false;
    bool islevelFail = false;
    bool islevelCompleted = false;
    bool isPowerEnable = false;
    bool popUpEnabled = false;
    int CamIndex = 1;

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void CloseTargetPanel();
    void PausePage();
    void ResumePage();
    void Replay();
    void HomePage();
    void switchCam();
    void CarPowerEnable();
    void closePopUp(gh::GameObject* popUp);
    void ContinueAfterVideo();
    void CloseWatchVideo();
    void hideHud();
    void ShowHud();
    void PopText();
    void showTarget();
    void LCCam();
    void displayTime();
    void ShowWatchVideo();
    void LevelCompletedParty();
    void LevelCompleted();
    void LevelFail();
    void hideAllLevels();
    void hideAllCars();

    gh::Sequence ShowIntroObjects();
    gh::Sequence ShowIntroTimerPowerUP();
    gh::Sequence ShowIntroPowerUP();
    gh::Sequence ShowIntroboosterPowerUP();
    // Takes the text by value, so the sequence does not have to refer to a string owned by the
    // caller.
    gh::Sequence TextPop(std::string text, float time);

private:
    void reflectReferences(gh::Reflect& r);
    void reflectState(gh::Reflect& r);
    void reflectOperations(gh::Reflect& r);
    void helpCamerasOff();
    void chooseTruckWhenNoneIs();
    void showLayoutAndTruck(int level);
    void writeBriefing();
    void startIntroductions(int level);
    void playLevelMusic();
    void handleBackKey();
    void advanceRunClock();
    void runCountdown();
    void completeLevel();
    void setTimeScale(float scale);
    FailReason failReason() const;

    int64_t runTicks_ = 0;     // the run clock in ticks, so a countdown ends on the same frame every run
    float clockShown_ = 0.0f;  // MyTime as last written here; anything else was set from outside
    gh::TweenHandle riseTween_;  // the kill pop-up's rise, restarted by every kill
};
