/*
 * Writes the label once at start from TotalViews; later changes to that number do not reach it.
 */
#include "frontend/WatchToUnlockWeapon.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"

void WatchToUnlockWeapon::start() {
    if (!WatchText) return;
    WatchText->text = "Watch " + std::to_string(TotalViews) + " videos\nto unlock";
    // Without a device the label keeps its font size; a width of 1200 gives 20.
    if (const gh::Device* device = engine().findService<gh::Device>())
        WatchText->fontSize = device->screenWidth() / WidthPerFontUnit;
}

void WatchToUnlockWeapon::reflect(gh::Reflect& r) {
    r.field("TotalViews", TotalViews);
    r.field("WatchText", WatchText);
}
