#pragma once
// The level-complete screen: pays the run's coins into the balance, opens the next level when
// the newest one was completed, shows the result and leads on (home, retry, next and more).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
}

class LevelComplete : public gh::Component {
    GH_COMPONENT(LevelComplete)
public:
    static constexpr int LevelCount = 25;
    static constexpr int VideoReward = 100;

    static LevelComplete* instance;

    gh::Ref<gh::Text> CoinsText;       // coins earned in the level
    gh::Ref<gh::Text> TotalCoinsText;  // the balance after the payment
    gh::Ref<gh::Text> coinsBalance;    // the balance again, in a second place
    gh::Ref<gh::Text> LevelNum;
    gh::Ref<gh::Text> missionCount;
    gh::Ref<gh::GameObject> LCPage;
    gh::Ref<gh::GameObject> rateUspage;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void onDestroy() override;

    void Gohome();
    void GoRetry();
    void GoNext();
    void GoMoregames();
    void rateUs();
    void rateUsNO();
    void rateUsYes();
    // Pays the reward of a watched video; the labels keep showing the balance as it was.
    void WatchVideo();
    void WatchForDouble();
    void Watch50C();
    void Subscribe();
    void fbLike();
    void follow();
    void Garage();
    void Levels();
    // The share button has nowhere to share to.
    void share() {}

private:
    void showResult();
    void payAndUnlock();
    void leave(const char* scene);
};
