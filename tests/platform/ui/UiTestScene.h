/*
 * Sets up an engine with Ui and Input services and one Recorder component, and gives UI tests
 * short helpers for canvases, elements and buttons. The buttons hold their actions as text such as
 * Recorder.Say(...), which refers to the names Recorder registers in reflect. A test builds its
 * scene, runs frames, then reads the recorder's calls in the order they happened.
 */
#pragma once
// Small UI scenes built in code for the UI tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace gh::test {

// Writes down the operations bindings run on it.
class Recorder : public Component {
    GH_COMPONENT(Recorder)
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Scale(float f) { calls.push_back("Scale " + toLogText(f)); }
    void Flag(bool b) { calls.push_back(std::string("Flag ") + (b ? "true" : "false")); }
    void Say(std::string s) { calls.push_back(s); }
    void Close(GameObject* o) { calls.push_back("Close " + (o ? o->name : std::string("null"))); }
    // The names given here are what binding text must use; button() below relies on Say, and a
    // renamed operation would still compile while its bindings no longer match.
    void reflect(Reflect& r) override {
        r.op("Ping", &Recorder::Ping);
        r.op("Count", &Recorder::Count);
        r.op("Scale", &Recorder::Scale);
        r.op("Flag", &Recorder::Flag);
        r.op("Say", &Recorder::Say);
        r.op("Close", &Recorder::Close);
    }
};

constexpr int64_t FrameTicks = Time::TicksPerSecond / 60;

struct UiScene {
    Engine engine;
    // These point at objects the engine owns, so they are good only while it lives.
    Ui* ui = nullptr;
    Input* input = nullptr;
    Recorder* recorder = nullptr;

    UiScene() {
        auto u = std::make_unique<Ui>();
        // The plain pointer is read first, because the unique_ptr is empty once it has been moved
        // into the engine.
        ui = u.get();
        engine.install(ServiceSlot::Ui, std::move(u));
        auto i = std::make_unique<Input>();
        input = i.get();
        engine.install(ServiceSlot::Input, std::move(i));
        engine.log().toStderr(false);
        recorder = &engine.createObject("Recorder").addComponent<Recorder>();
    }

    GameObject& canvas(const std::string& name, int sortOrder = 0) {
        GameObject& o = engine.createObject(name);
        o.addComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }

    // A fixed-size element centred on `pos` (reference units from the parent's centre).
    GameObject& element(const std::string& name, GameObject& parent, glm::vec2 pos, glm::vec2 size) {
        GameObject& o = engine.createObject(name, &parent.transform());
        UiRect& r = o.addComponent<UiRect>();
        r.size = {size.x, size.y, 0.0f};
        o.transform().setLocalPosition({pos.x, pos.y, 0.0f});
        return o;
    }

    // A button whose click, press and release each record "<name> click" and so on.
    Button& button(const std::string& name, GameObject& parent, glm::vec2 pos, glm::vec2 size) {
        GameObject& o = element(name, parent, pos, size);
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        // The name goes between the quotes unchanged, so it must not hold a double quote itself; a
        // button named Play records "Play click".
        b.onClick.push_back({Ref<GameObject>(recorder->gameObject()), "Recorder.Say(\"" + name + " click\")"});
        b.onPress.push_back({Ref<GameObject>(recorder->gameObject()), "Recorder.Say(\"" + name + " press\")"});
        b.onRelease.push_back({Ref<GameObject>(recorder->gameObject()), "Recorder.Say(\"" + name + " release\")"});
        return b;
    }

    void frame() { engine.frame(FrameTicks); }

    // Counts over the log's lines as they stand, not since the last call, so compare two counts to
    // check one step.
    size_t warnings() {
        size_t n = 0;
        for (const LogLine& l : engine.log().lines())
            if (l.level == LogLevel::Warning) ++n;
        return n;
    }
};

}  // namespace gh::test
