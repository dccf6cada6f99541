#pragma once
// The result screens loaded from their scene files, after the splash has made the music
// manager and the ad facade, with an ad service that records what the screens ask of it.
#include <gtest/gtest.h>

#include <string>

#include "../services/ServiceScene.h"
#include "TestGame.h"
#include "common/LevelHandOff.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

class ResultScreen : public ServiceScene {
public:
    ResultScreen() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Ui});
        gh::test::setUpGame(engine);
        std::string error;
        attached = loader.attach(engine, error);
        EXPECT_TRUE(attached) << error;
        EXPECT_TRUE(engine.loadSceneNow("Splash")) << engine.lastLoadError();
    }

    // The hand-over values live until the game ends: each test starts from a fresh launch.
    ~ResultScreen() { gh::test::resetGameStatics(); }

    void open(const std::string& scene) { ASSERT_TRUE(engine.loadSceneNow(scene)) << engine.lastLoadError(); }
    gh::GameObject& obj(const std::string& path) {
        gh::GameObject* o = engine.find(path);
        if (!o) ADD_FAILURE() << "no active object " << path;
        return o ? *o : engine.createObject("missing");
    }
    const std::string& text(const std::string& path) { return obj(path).getComponent<gh::Text>()->text; }
    // Presses and releases the button as a player's tap does, then runs the frame that follows.
    void click(const std::string& path) {
        gh::Button* b = obj(path).getComponent<gh::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->usable()) << path;
        b->runPress();
        b->runRelease();
        b->runClick();
        frames(1);
    }
    const std::string& scene() const { return engine.scenes().activeScene(); }

    gh::SceneLoader loader{GH_ASSETS_DIR};
    bool attached = false;
};
