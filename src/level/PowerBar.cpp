/*
 * Each frame, follows one truck flag chosen by the subclass, draining the bar while it is set.
 */
#include "level/PowerBar.h"

#include <algorithm>

#include "common/TruckStatus.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void PowerBar::reflect(gh::Reflect& r) {
    r.field("fillBar", fillBar);
    r.field("fillingSetUp", fillingSetUp);
    r.field("fillvalue", fillvalue);
}

void PowerBar::start() {
    gh::setActive(fillingSetUp, false);
}

void PowerBar::update() {
    TruckStatus* truck = TruckStatus::instance;
    if (!truck || !fillingSetUp) return;
    const Power& p = power_;
    // A reference into the truck, so clearing it below switches the power itself off.
    bool& on = truck->*p.flag;
    if (on && !fillingSetUp->activeInHierarchy()) fillingSetUp->setActive(true);
    if (p.logWord) engine().log().info(p.logWord, on);
    if (on && fillingSetUp->activeInHierarchy())
        fillvalue = std::clamp(fillvalue - p.drainPerSecond * engine().time().deltaTime(), 0.0f, 1.0f);
    // The clamp yields exactly 0, so equality is enough. A flag set again later is cleared in the
    // same update.
    if (fillvalue == 0.0f && on) {
        on = false;
        if (p.hideWhenEmpty) fillingSetUp->setActive(false);
    }
    if (fillBar) fillBar->fillAmount = fillvalue;
}
