#pragma once
// A label that says how many videos unlock something, sized to the screen's width.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
}

class WatchToUnlockWeapon : public gh::Component {
    GH_COMPONENT(WatchToUnlockWeapon)
public:
    static constexpr int WidthPerFontUnit = 60;

    int TotalViews = 0;
    gh::Ref<gh::Text> WatchText;

    void start() override;
    void reflect(gh::Reflect& r) override;
};
