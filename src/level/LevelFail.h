#pragma once
// The level-fail screen: time runs again, the failure music plays, and the player goes home or
// tries the same level again. Nothing is paid.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelFail : public gh::Component {
    GH_COMPONENT(LevelFail)
public:
    gh::Ref<gh::GameObject> LFpage;
    gh::Ref<gh::GameObject> RateUsPage;

    void reflect(gh::Reflect& r) override;
    void start() override;

    void Gohome();
    // The same level again through the loading screen; its saved selection still names it.
    void Retry();
    void Moregames();
    void rateUs();
    void rateUsNo();
    void rateUsYes();
    void Watch();
    void Subscribe();
    void fbLike();
    void follow();
    void Garage();
    void Levels();

private:
    void showInterstitial();
};
