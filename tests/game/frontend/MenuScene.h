/*
 * Gives tests a running menu to click through and look into. SetUp fills one engine and attaches
 * the scene loader; a test then calls open() to load the scene and steps it by hand with frames(),
 * click() and back(). Results are read back through obj(), openPage(), the prefs and the log. One
 * engine serves the whole test, so prefs written before or between calls to open() are what the
 * next load finds.
 */
#pragma once
// The menu scene as its file builds it, headless: saved progress in memory, the UI, input,
// tweens, sound that only keeps a record, and real scene loads (the loading screen included).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestGame.h"
#include "common/LevelHandOff.h"
#include "frontend/CarSelection.h"
#include "frontend/Menu.h"
#include "frontend/levelselection.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "services/SoundManager.h"

// The members are public because tests pass the fixture on as a MenuScene&, and protected ones
// could not be reached that way from a derived test.
class MenuScene : public ::testing::Test {
public:
    void SetUp() override {
        gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs, gh::ServiceSlot::Input, gh::ServiceSlot::Ui,
                                  gh::ServiceSlot::Tweens, gh::ServiceSlot::Audio, gh::ServiceSlot::Device});
        gh::test::setUpGame(e);
        std::string error;
        ASSERT_TRUE(loader.attach(e, error)) << error;
    }
    void TearDown() override { gh::test::resetGameStatics(); }

    void open() {
        ASSERT_TRUE(e.loadSceneNow("Menu")) << e.lastLoadError();
        ASSERT_NE(Menu::instance, nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.frame(gh::Time::TicksPerSecond / 60);
    }
    // Half a frame is added before the cast so that the count rounds instead of truncating: 0.33
    // seconds is 19.8 frames and runs 20, not 19.
    void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }

    // An object by path from its root, active or not ("GaragePage/SelectButton").
    gh::GameObject& obj(const std::string& path) {
        const size_t slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (const auto& o : e.objects()) {
            if (o->name != root || o->isDestroying()) continue;
            if (slash == std::string::npos) return *o;
            if (gh::Transform* t = o->transform().find(std::string_view(path).substr(slash + 1))) return t->gameObject();
        }
        // No match from the first name, so the whole path is tried again below each object, which
        // finds a path that leaves out its topmost parents.
        for (const auto& o : e.objects())
            if (gh::Transform* t = o->transform().find(path)) return t->gameObject();
        // A wrong path fails the test but a reference must still be returned, so the first object
        // takes its place and the test runs on.
        ADD_FAILURE() << "no object " << path;
        return *e.objects().front();
    }
    bool active(const std::string& path) { return obj(path).activeInHierarchy(); }
    // A player's click: false when the button cannot be clicked now.
    bool click(const std::string& path) {
        gh::Button* b = obj(path).getComponent<gh::Button>();
        return b && e.ui().click(*b);
    }
    void back() {
        e.input().pressBack();
        frames(1);
    }
    int pref(const char* key) { return e.prefs().getInt(key); }
    int count(const std::string& line) {
        int n = 0;
        for (const gh::LogLine& l : e.log().lines()) n += l.text == line;
        return n;
    }
    bool logged(const std::string& line) { return count(line) > 0; }
    // The page that is open, by the menu's own fields.
    std::string openPage() {
        const Menu& m = *Menu::instance;
        std::string open;
        const std::pair<const char*, gh::GameObject*> pages[] = {
            {"main", m.menuPage.get()},      {"garage", m.carselectionPage.get()},   {"levels", m.levelSelectionPage.get()},
            {"settings", m.settingPanel.get()}, {"rate", m.rateUsPage.get()}, {"quit", m.quitPage.get()}};
        // Names are joined in the table's order, so the exit page over the main page reads
        // "main+quit".
        for (const auto& [name, page] : pages)
            if (page && page->activeSelf()) open += open.empty() ? name : std::string("+") + name;
        return open.empty() ? "none" : open;
    }

    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};
