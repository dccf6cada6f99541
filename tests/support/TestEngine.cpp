/*
 * Builds a service for each slot a test names and installs it in the engine. The list is walked in
 * the order given, and each service is made just before it is installed, some of them holding on
 * to the engine passed to their constructor.
 */
#include "TestEngine.h"

#include <memory>

#include "platform/ads/LocalAdService.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/input/Input.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"

namespace gh::test {

namespace {

std::unique_ptr<Service> standard(Engine& engine, ServiceSlot slot) {
    switch (slot) {
        case ServiceSlot::Prefs: return std::make_unique<MemoryPrefs>();
        case ServiceSlot::Input: return std::make_unique<Input>();
        case ServiceSlot::Physics: return std::make_unique<Physics>();
        case ServiceSlot::Nav: return std::make_unique<Navigation>();
        case ServiceSlot::Audio: return std::make_unique<HeadlessAudio>(engine);
        case ServiceSlot::Device: return std::make_unique<HeadlessDevice>(engine);
        case ServiceSlot::Ads: return std::make_unique<LocalAdService>(engine, LocalAdService::Presentation::LogLine);
        case ServiceSlot::Tweens: return std::make_unique<Tweens>();
        case ServiceSlot::Ui: return std::make_unique<Ui>();
        // Both leave the switch for the null return, so naming Render installs nothing and raises
        // no error. With no default case, a compiler can warn when a new slot is missing here.
        case ServiceSlot::Render:
        case ServiceSlot::Count: break;
    }
    return nullptr;  // a renderer needs a GL context: the picture tests make their own
}

}  // namespace

void setUpEngine(Engine& engine, std::initializer_list<ServiceSlot> services) {
    engine.log().toStderr(false);
    // A null result skips install, leaving that slot as it was.
    for (ServiceSlot slot : services)
        if (auto service = standard(engine, slot)) engine.install(slot, std::move(service));
}

}  // namespace gh::test
