#include "app/AppServices.h"

#include <glm/geometric.hpp>

#include "app/WindowedLoop.h"
#include "frontend/FrontendComponents.h"
#include "common/PrefKeys.h"
#include "common/VehicleController.h"
#include "level/LevelComponents.h"
#include "platform/ads/AdsComponents.h"
#include "platform/ads/LocalAdService.h"
#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/core/Engine.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/device/WindowedDevice.h"
#include "platform/input/Input.h"
#include "platform/input/InputComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderComponents.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiComponents.h"
#include "platform/vehicle/VehicleComponents.h"
#include "services/ServicesComponents.h"
#include "truck/TruckComponents.h"
#include "zombies/ZombieComponents.h"

namespace gh {

namespace {

// The ears never stray further than this from the truck in play: the level's opening orbit stands
// still while the truck may drive off, and the truck's crashes fade out by 20 m.
constexpr float EarsMaxFromTruck = 10.0f;

// `point`, or the place on the line from `anchor` to it that is `most` away from `anchor`.
glm::vec3 withinReach(const glm::vec3& point, const glm::vec3& anchor, float most) {
    const glm::vec3 away = point - anchor;
    const float d = glm::length(away);
    return d <= most ? point : anchor + away * (most / d);
}

// Windowed runs play through SDL_mixer; when even its dummy driver fails the game runs silent.
void installAudio(Engine& engine, const AppOptions& options) {
    std::unique_ptr<Audio> audio;
    if (!options.headless) audio = SdlAudio::open(engine);
    if (!audio) audio = std::make_unique<HeadlessAudio>(engine);
    engine.install(ServiceSlot::Audio, std::move(audio));
    if (!options.headless) hearAtDrawingCamera(engine);
}

void installDevice(Engine& engine, const AppOptions& options) {
    if (options.headless) engine.install(ServiceSlot::Device, std::make_unique<HeadlessDevice>(engine));
    else engine.install(ServiceSlot::Device, makeWindowedDevice(engine));
}

void installAds(Engine& engine, const AppOptions& options) {
    const auto shows = options.headless ? LocalAdService::Presentation::LogLine : LocalAdService::Presentation::Panel;
    engine.install(ServiceSlot::Ads, std::make_unique<LocalAdService>(engine, shows));
}

}  // namespace

void hearAtDrawingCamera(Engine& engine) {
    Audio* audio = engine.findService<Audio>();
    if (!audio) return;
    audio->setDefaultEars([&engine]() -> std::optional<glm::vec3> {
        const Camera* camera = CameraView::activeCamera(engine);
        if (!camera) return std::nullopt;
        const glm::vec3 at = camera->transform().position();
        const VehicleController* truck = VehicleController::active.get();
        if (!truck || !truck->gameObject().activeInHierarchy()) return at;
        return withinReach(at, truck->transform().position(), EarsMaxFromTruck);
    });
}

void registerAllComponents(ComponentRegistry& registry) {
    registerFrontendComponents(registry);
    registerLevelComponents(registry);
    registerTruckComponents(registry);
    registerZombieComponents(registry);
    registerServicesComponents(registry);
    registerPhysicsComponents(registry);
    registerVehicleComponents(registry);
    registerAudioComponents(registry);
    registerAdsComponents(registry);
    registerUiComponents(registry);
    registerInputComponents(registry);
    registerRenderComponents(registry);
    registerNavComponents(registry);
    registerAnimComponents(registry);
}

// Each area installs its service and registers its components here, headless and windowed.
bool installServices(Engine& engine, const AppOptions& options) {
    registerAllComponents(engine.registry());
    // Windowed: the window and its renderer first, so a machine without a display says so at once.
    if (!options.headless && !installWindowedRenderer(engine, options)) return false;
    installAudio(engine, options);
    installDevice(engine, options);
    installAds(engine, options);
    // The same UI and input in both runs: the window feeds them screen size, pointer and keys.
    // A replay starts from the progress it recorded, a campaign from none; the player's own stays untouched.
    std::unique_ptr<Prefs> prefs;
    if (!options.replayPath.empty() || options.campaignLast > 0) prefs = std::make_unique<MemoryPrefs>();
    else prefs = SqlitePrefs::openInDataFolder(options.dataDir, engine.log());
    prefs->keepWithin(PrefKeys::counters(), engine.log());
    auto input = std::make_unique<Input>();
    input->setControlMap(ControlMap::load(*prefs));  // the player's own keys from the start
    engine.install(ServiceSlot::Input, std::move(input));
    auto ui = std::make_unique<Ui>();
    ui->setScreenSize({float(options.windowWidth), float(options.windowHeight)});  // the window says so again
    engine.install(ServiceSlot::Ui, std::move(ui));
    engine.install(ServiceSlot::Prefs, std::move(prefs));
    engine.install(ServiceSlot::Tweens, std::make_unique<Tweens>());
    engine.install(ServiceSlot::Physics, std::make_unique<Physics>());
    engine.install(ServiceSlot::Nav, std::make_unique<Navigation>());
    return true;
}

}  // namespace gh
