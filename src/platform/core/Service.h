#pragma once
// An engine service (prefs, physics, audio...) and the frame steps it takes part in.

namespace gh {

class Engine;

enum class ServiceSlot { Prefs, Input, Physics, Nav, Audio, Device, Ads, Tweens, Ui, Render, Count };

class Service {
public:
    virtual ~Service() = default;
    // When a new scene has been read and the old one's objects are gone, before the new objects
    // are created: what was built for the old scene must not serve the new one's objects.
    virtual void sceneLeft(Engine& engine) {}
    // After a scene's objects are created and before their start().
    virtual void sceneLoaded(Engine& engine) {}
    virtual void readInput(Engine& engine) {}
    // Once per fixed physics step due this frame.
    virtual void fixedStep(Engine& engine) {}
    virtual void stepAgents(Engine& engine, float dt) {}
    virtual void stepTweens(Engine& engine, float dt) {}
    virtual void draw(Engine& engine) {}
    // After removals: clear what lasts a single frame.
    virtual void endFrame(Engine& engine) {}
    // The frame's last step, after its scene load: what the frame did is done (saved progress commits).
    virtual void frameEnded(Engine& engine) {}
};

}  // namespace gh
