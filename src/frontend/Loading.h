#pragma once
// The loading screen: fills its bar in two seconds, shows a tip and a sliding picture, then
// opens the scene the level hand-off names.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Image;
class Text;
}  // namespace gh

class Loading : public gh::Component {
    GH_COMPONENT(Loading)
public:
    static constexpr float FillSeconds = 2.0f;
    static constexpr float SlideSeconds = 4.0f;
    static constexpr float SlideExtra = 500.0f;  // beyond twice the screen width
    static constexpr int TipDraws = 4;

    static constexpr const char* GunTip = "UPGRADE YOUR GUN";
    static constexpr const char* CashBoxTip = "Claim Your Free Cash Box of +200 Cash\nevery 10 minutes of gameplay";
    static constexpr const char* PlanesTip = "SHOOT THE PLANES AS SOON AS POSSIBLE";

    gh::Ref<gh::Image> fillngBar;  // sic: scenes
    gh::Ref<gh::Text> LoadPer;
    gh::Ref<gh::Text> randomText;
    gh::Ref<gh::GameObject> LoadingImage;

    // The tip for a draw of 0 to 3; the gun tip waits until level 3 is open.
    static const char* tipFor(int draw, int levelsUnlocked);

    void start() override;
    // Called by the bar's tween with its current value, 0 to 1.
    void FillBar(float Fillvalue);
    void GoToLevel();

    void reflect(gh::Reflect& r) override;

private:
    void chooseTip();
    void slidePicture();
};
