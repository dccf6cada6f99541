/*
 * Builds a playable level in code and keeps pointers to the parts that tests inspect. The
 * constructor sets up the engine's services and a loader that only notes the requested scene;
 * build() then creates the objects, with the level controller first because the other builders
 * store their references in it. All of this happens in one engine batch, so set-up sees a fully
 * wired scene. Tests set preferences, trucksFirst and asBuilt before build() and step frames after
 * it.
 */
#include "LevelScene.h"

#include <algorithm>

#include "TestEngine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

LevelScene::LevelScene() {
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Prefs, gh::ServiceSlot::Input, gh::ServiceSlot::Tweens,
                                   gh::ServiceSlot::Physics});
    engine.scenes().setBuildList({"Splash", "Menu", "Loading", "Theme1", "LevelComplete", "LevelFail"});
    // A load only records its name: the test looks at what the level asked for.
    engine.scenes().setLoader([this](gh::Engine&, const std::string& scene, std::string&) {
        // The lambda holds `this`, so a LevelScene has to stay at one address for as long as its
        // engine can load. Returning true reports the load as done although no object is created.
        loaded_ = scene;
        return true;
    });
}

// Without a parent the object is made at the top level. The active flag is applied before the
// caller adds components.
gh::GameObject& LevelScene::make(const std::string& name, gh::GameObject* parent, bool active) {
    gh::GameObject& o = engine.createObject(name, parent ? &parent->transform() : nullptr);
    o.setActive(active);
    return o;
}

// Finds inactive objects too, and the first match wins when names repeat. A missing name throws,
// so the returned reference needs no check.
gh::GameObject& LevelScene::obj(const std::string& name) {
    for (auto& o : engine.objects())
        if (o->name == name) return *o;
    throw std::runtime_error("no object " + name);
}

gh::Ref<gh::GameObject> LevelScene::page(const std::string& name, gh::GameObject& parent) {
    return gh::Ref<gh::GameObject>(make(name, &parent, false));
}

void LevelScene::build() {
    // The batch holds back set-up until endBatch(). Without it the controller would be set up
    // before its HUD, panels and trucks exist.
    engine.beginBatch();
    gh::GameObject& manager = make("GameManager");
    gm = &manager.addComponent<GameManager>();
    if (trucksFirst) buildTrucks();
    gh::GameObject& canvas = make("LevelCanvas");
    buildHud(canvas);
    buildPanels(canvas);
    buildHelp(canvas);
    buildWorld();
    if (!trucksFirst) buildTrucks();
    // Runs after all builders, so a test can reach the trucks and override any reference, and
    // still before set-up.
    if (asBuilt) asBuilt(*gm);
    engine.endBatch();
}

void LevelScene::buildHud(gh::GameObject& canvas) {
    hud = &make("ingameHud", &canvas);
    gm->ingameHud = hud;
    gh::GameObject& timerObj = make("Timer", hud);
    timer = &timerObj.addComponent<gh::Text>();
    gm->timertext = timer;
    gm->timerBG = make("TimerBG", hud);
    gm->CoinsText = make("Coins", hud).addComponent<gh::Text>();
    gm->targetText = make("Target", hud).addComponent<gh::Text>();
    carPicture = &make("CarImage", hud).addComponent<gh::Image>();
    gm->PlayerCarImage = carPicture;
    gh::GameObject& health = make("HealthBar", hud);
    healthBar = &health.addComponent<gh::Image>();
    gm->PlayerHealthBar = health;

    // The bar logic sits on the always-active canvas, so the bars run while the HUD is hidden.
    boosterBar = &make("BoosterBar", hud);
    // The controller and the booster script share this one object, so either of them hiding it
    // hides it for both.
    gm->carUpgradeFilling = *boosterBar;
    booster = &canvas.addComponent<fillingscript>();
    booster->fillsetup = *boosterBar;
    booster->fillBar = make("BoosterFill", boosterBar).addComponent<gh::Image>();
    nitroBar = &make("NitroBar", hud);
    nitro = &canvas.addComponent<NitroScript>();
    nitro->fillingSetUp = *nitroBar;
    nitro->fillBar = make("NitroFill", nitroBar).addComponent<gh::Image>();
    shieldBar = &make("ShieldBar", hud);
    shield = &canvas.addComponent<ShieldScript>();
    shield->fillingSetUp = *shieldBar;
    shield->fillBar = make("ShieldFill", shieldBar).addComponent<gh::Image>();
    // Sits on the canvas and not in the HUD, so hiding the HUD does not hide it.
    gm->poptextObj = make("PopText", &canvas, false);
}

// Only the briefing starts inactive; the pause panel, the video panel and LCparty are created
// active.
void LevelScene::buildPanels(gh::GameObject& canvas) {
    gh::GameObject& briefing = make("TargetPanel", &canvas, false);
    gm->targetPanel = briefing;
    gm->TargetCountText = make("TargetCount", &briefing).addComponent<gh::Text>();
    gm->PowerUPCountText = make("PowerUpCount", &briefing).addComponent<gh::Text>();
    gm->TargetTimeValue = make("TargetTime", &briefing).addComponent<gh::Text>();
    gm->PausePanel = make("PausePanel", &canvas);
    gh::GameObject& video = make("VideoPanel", &canvas);
    gm->VideoPanel = video;
    savePoint = &video.addComponent<SavePointPanel>();
    continueBar = &make("CountBar", &video).addComponent<gh::Image>();
    savePoint->fillBar = continueBar;
    gm->LCparty = make("LCparty", &canvas);
}

// Both the popup and its pages start inactive, so a page is visible only once it and the popup are
// switched on.
void LevelScene::buildHelp(gh::GameObject& canvas) {
    gh::GameObject& help = make("HelpPopupPage", &canvas, false);
    gm->HelpPopupPage = help;
    gm->AccelHelp = page("AccelHelp", help);
    gm->breakHelp = page("breakHelp", help);
    gm->leftHelp = page("leftHelp", help);
    gm->rightHelp = page("rightHelp", help);
    gm->targetPPHelp = page("targetPPHelp", help);
    gm->playerHealthHelp = page("playerHealthHelp", help);
    gm->CamPopupHelp = page("CamPopupHelp", help);
    gm->TImerPHelp = page("TImerPHelp", help);
    gm->blasterHelp = page("blasterHelp", help);
    gm->diffuseHelp = page("diffuseHelp", help);
    gm->powerboosterPHelp = page("powerboosterPHelp", help);
}

void LevelScene::buildWorld() {
    gm->cam1 = make("Cam1");
    gm->cam2 = make("Cam2");
    orbit = &make("OrbitCam", nullptr, true);
    orbit->addComponent<gh::Camera>();
    gm->timerPZCam = make("TimerPZCam");
    gm->BlasterPZCam = make("BlasterPZCam");
    gm->DiffusePZCam = make("DiffusePZCam");
    gm->InstantiateZombie = make("InstantiateZombie");
    // Names count from 1 and indices from 0: levels[0] is "Layout1".
    for (int i = 0; i < LayoutCount; ++i) gm->levels.push_back(make("Layout" + std::to_string(i + 1)));
    for (int i = 0; i < 3; ++i) gm->FirstLevelEnemies.push_back(make("Enemy" + std::to_string(i + 1)));
}

void LevelScene::buildTrucks() {
    for (int n = 1; n <= TruckCount; ++n) buildTruck(n);
}

// Adds one entry to each truck list, so one index serves them all: Truck2 is cars[1], bodies[1],
// vehicles[1] and players[1], with "truck2" as carImages[1]. Adding to only one of the lists would
// break that match.
void LevelScene::buildTruck(int number) {
    gh::GameObject& truck = make("Truck" + std::to_string(number));
    truck.tag = "Player";
    gh::RigidBody& body = truck.addComponent<gh::RigidBody>();
    body.useGravity = false;  // no ground here: the truck stands still unless a test moves it
    bodies.push_back(&body);
    truck.addComponent<gh::BoxCollider>();
    vehicles.push_back(&truck.addComponent<VehicleController>());
    PlayerController& player = truck.addComponent<PlayerController>();
    // Equal values make the truck start at full health.
    player.health = 100.0f;
    player.maxhealth = 100.0f;
    player.FrontBfrUpgrade = make("FrontBfrUpgrade", &truck);
    player.AfterUpgrade = make("AfterUpgrade", &truck);
    players.push_back(&player);
    gm->cars.push_back(truck);
    gm->carImages.push_back("truck" + std::to_string(number));
}

void LevelScene::pressBack() { engine.input().pressBack(); }

bool LevelScene::logged(const std::string& line) { return countLogged(line) > 0; }

// Compares whole lines, so part of a message counts as zero.
int LevelScene::countLogged(const std::string& line) {
    const auto& lines = engine.log().lines();
    return int(std::count_if(lines.begin(), lines.end(), [&](const gh::LogLine& l) { return l.text == line; }));
}
