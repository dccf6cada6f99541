#pragma once
// The continue panel's countdown bar: if the player neither continues nor exits, it exits.
// It counts frames, not seconds, so it runs while the panel holds time still. The continue
// button's label says when its video is still loading; a press then waits for the video, with
// the countdown held, and the video shows as soon as it has loaded.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gh {
class AdService;
}

class SavePointPanel : public gh::Component {
    GH_COMPONENT(SavePointPanel)
public:
    gh::Ref<gh::Image> fillBar;
    gh::Ref<gh::Text> continueLabel;
    std::string readyText = "CONTINUE";
    std::string loadingText = "VIDEO LOADING";

    void reflect(gh::Reflect& r) override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

    // The continue button: the video now, or as soon as it has loaded.
    void WatchVideo();
    void ContinueGame();
    void ExitGame();

private:
    float countTimer = 1.0f;
    bool isShowing = false;
    int framesShown_ = 0;
    int64_t shownInFrame_ = -1;
    bool videoWanted_ = false;  // pressed while its video loaded

    void showVideo();
    void showReadiness(const gh::AdService* ads);
};
