/*
 * One tween drives the screen: start() runs a linear value from 0 to 1, each update reaches
 * FillBar(), and the value 1 makes it call GoToLevel(). The scene to open must already be in
 * LevelHandOff::LevelToGo by then. The tip and the picture are set going beside the bar and do not
 * hold up the change of scene.
 */
#include "frontend/Loading.h"

#include "common/LevelHandOff.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"


namespace {
// Where a visit with nothing (or nothing loadable) to open goes, so the player is never stuck.
constexpr const char* FallbackScene = "Menu";
}  // namespace

// Draws 0 and 3 share the cash box tip, and draw 2 joins them below three open levels, so with two
// open it covers three draws of the four.
const char* Loading::tipFor(int draw, int levelsUnlocked) {
    if (draw == 2) return levelsUnlocked >= 3 ? GunTip : CashBoxTip;
    if (draw == 1) return PlanesTip;
    return CashBoxTip;
}

void Loading::start() {
    // The bar's tween follows game time, so a scale left at 0 would keep the bar from ever
    // filling.
    engine().time().setTimeScale(1.0f);
    engine().tweens().value(gameObject(), 0.0f, 1.0f, FillSeconds).ease(gh::Ease::Linear).onUpdate(this, &Loading::FillBar);
    chooseTip();
    slidePicture();
}

void Loading::chooseTip() {
    const int draw = engine().random().range(0, TipDraws);
    const char* tip = tipFor(draw, engine().prefs().getInt(PrefKeys::LevelsUnlocked));
    if (randomText) randomText->text = tip;
}

void Loading::slidePicture() {
    const gh::Device* device = engine().findService<gh::Device>();
    if (!LoadingImage || !device) return;
    // From x 960 on a screen 1920 wide the target is 960 + 500 + 3840 = 5300. The slide lasts
    // twice as long as the bar, so the scene changes about halfway through it.
    const float to = LoadingImage->transform().position().x + SlideExtra + 2.0f * float(device->screenWidth());
    engine().tweens().moveAxis(*LoadingImage, gh::TweenAxis::X, to, SlideSeconds).ease(gh::Ease::Linear);
}

void Loading::FillBar(float Fillvalue) {
    if (fillngBar) fillngBar->fillAmount = Fillvalue;
    // Truncated, never rounded: the label reads 100% only on the last update.
    if (LoadPer) LoadPer->text = std::to_string(int(double(Fillvalue) * 100.0)) + "%";
    if (Fillvalue >= 1.0f) GoToLevel();
}

void Loading::GoToLevel() {
    if (LevelHandOff::LevelToGo.empty()) {
        engine().log().warning("Loading: no scene to open, going to", FallbackScene);
        engine().scenes().load(FallbackScene);
        return;
    }
    // A failed load returns false, and the menu opens instead.
    if (!engine().scenes().load(LevelHandOff::LevelToGo)) engine().scenes().load(FallbackScene);
}

void Loading::reflect(gh::Reflect& r) {
    r.field("fillngBar", fillngBar);
    r.field("LoadPer", LoadPer);
    r.field("randomText", randomText);
    r.field("LoadingImage", LoadingImage);
    r.op("FillBar", &Loading::FillBar);
    r.op("GoToLevel", &Loading::GoToLevel);
}
