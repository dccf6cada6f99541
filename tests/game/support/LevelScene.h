#pragma once
// A theme scene built in code for the game tests: a level controller with every reference set,
// the HUD and its bars, the panels, five layouts and two trucks, on a fresh engine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "level/NitroScript.h"
#include "level/SavePointPanel.h"
#include "level/ShieldScript.h"
#include "level/fillingscript.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "truck/PlayerController.h"

class LevelScene {
public:
    static constexpr int TruckCount = 5;  // as many as the garage has
    static constexpr int LayoutCount = 5;

    LevelScene();

    gh::Engine engine;
    gh::Prefs& prefs() { return engine.prefs(); }
    // Creates the scene's objects as a load would (starts run with the first frame); prefs set
    // before this are what set-up reads.
    void build();
    // The trucks come before the HUD in the scene, so their starts run before the bars' starts.
    bool trucksFirst = false;
    // Scene values of the level controller, applied before its set-up runs.
    std::function<void(GameManager&)> asBuilt;

    void frame() { engine.frame(FrameTicks); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames covering the seconds of unscaled frame time (60 a second).
    void seconds(double s) { frames(int(s * 60.0 + 0.5)); }
    void pressBack();
    // The scene a load was asked for and made (the scene's objects are gone by then).
    const std::string& loadedScene() const { return loaded_; }
    bool logged(const std::string& line);
    int countLogged(const std::string& line);

    static constexpr int64_t FrameTicks = gh::Time::TicksPerSecond / 60;

    GameManager* gm = nullptr;
    fillingscript* booster = nullptr;
    NitroScript* nitro = nullptr;
    ShieldScript* shield = nullptr;
    SavePointPanel* savePoint = nullptr;
    std::vector<PlayerController*> players;
    std::vector<VehicleController*> vehicles;
    std::vector<gh::RigidBody*> bodies;
    gh::GameObject* hud = nullptr;
    gh::GameObject* orbit = nullptr;
    gh::Text* timer = nullptr;
    gh::Image* healthBar = nullptr;
    gh::Image* carPicture = nullptr;
    gh::Image* continueBar = nullptr;
    gh::GameObject* boosterBar = nullptr;
    gh::GameObject* nitroBar = nullptr;
    gh::GameObject* shieldBar = nullptr;

    gh::GameObject& obj(const std::string& name);

private:
    gh::GameObject& make(const std::string& name, gh::GameObject* parent = nullptr, bool active = true);
    gh::Ref<gh::GameObject> page(const std::string& name, gh::GameObject& parent);
    void buildHud(gh::GameObject& canvas);
    void buildPanels(gh::GameObject& canvas);
    void buildHelp(gh::GameObject& canvas);
    void buildWorld();
    void buildTrucks();
    void buildTruck(int number);

    std::string loaded_;
};
