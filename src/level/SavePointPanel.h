#pragma once
// The continue panel's countdown bar: if the player neither continues nor exits, it exits.
// It counts frames, not seconds, so it runs while the panel holds time still.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class SavePointPanel : public gh::Component {
    GH_COMPONENT(SavePointPanel)
public:
    gh::Ref<gh::Image> fillBar;

    void reflect(gh::Reflect& r) override;
    void onEnable() override;
    void update() override;

    void ContinueGame();
    void ExitGame();

private:
    float countTimer = 1.0f;
    bool isShowing = false;
    int framesShown_ = 0;
    int64_t shownInFrame_ = -1;
};
