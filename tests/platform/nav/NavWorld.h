/*
 * Wraps an Engine with a Navigation service installed, and offers helpers to place ground,
 * obstacles and agents, to run frames and to probe the mesh. Objects are made inside the callback
 * given to load(), since the mesh is built from what exists when the scene loads. Frames and
 * probes come after that.
 */
#pragma once
// A small headless world for navigation tests: a scene built in code, loaded the way a game scene is.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/Navigation.h"

namespace gh::test {

class NavWorld {
public:
    explicit NavWorld(const NavSettings& settings = {}) {
        auto nav = std::make_unique<Navigation>(settings);
        // The pointer is taken before the move, as the unique_ptr is empty afterwards.
        nav_ = nav.get();
        engine.install(ServiceSlot::Nav, std::move(nav));
        engine.log().toStderr(false);
    }

    // Loads a scene made by `build`, so the navmesh is built by the load hook.
    bool load(std::function<void(Engine&)> build) {
        engine.scenes().setBuildList({"Test"});
        // The loader holds its own copy of `build`, so it does not depend on the argument of
        // load() staying alive.
        engine.scenes().setLoader([build](Engine& e, const std::string&, std::string&) {
            build(e);
            return true;
        });
        return engine.loadSceneNow("Test");
    }

    static GameObject& ground(Engine& e, float sizeX, float sizeZ, const glm::vec3& at = glm::vec3(0.0f)) {
        GameObject& g = e.createObject("Ground");
        g.transform().setLocalPosition(at);
        auto& s = g.addComponent<NavMeshSurface>();
        s.shape = NavMeshSurface::Shape::Plane;
        s.size = {sizeX, 1.0f, sizeZ};
        return g;
    }

    static GameObject& obstacle(Engine& e, const glm::vec3& at, const glm::vec3& size, float yawDegrees = 0.0f) {
        GameObject& o = e.createObject("Obstacle");
        o.transform().setLocalPosition(at);
        o.transform().setLocalRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        auto& s = o.addComponent<NavMeshSurface>();
        s.kind = NavMeshSurface::Kind::Obstacle;
        s.size = size;
        return o;
    }

    static NavMeshAgent& agent(Engine& e, const glm::vec3& at, float speed = 3.5f) {
        GameObject& o = e.createObject("Agent");
        o.transform().setLocalPosition(at);
        auto& a = o.addComponent<NavMeshAgent>();
        a.speed = speed;
        return a;
    }

    void frame() { engine.frame(Time::TicksPerSecond / 60); }
    void run(float seconds) {
        // The division drops any part of a frame, so a span shorter than 1/60 s runs none.
        for (int64_t i = 0, n = Time::toTicks(seconds) / (Time::TicksPerSecond / 60); i < n; ++i) frame();
    }
    // Frames until `done` holds or the time runs out; true when it held.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        // The condition is looked at after a frame, so one that already holds still costs a frame.
        for (int64_t i = 0, n = Time::toTicks(seconds) / (Time::TicksPerSecond / 60); i < n; ++i) {
            frame();
            if (done()) return true;
        }
        return false;
    }

    bool onMesh(const glm::vec3& p) const {
        glm::vec3 q;
        // The search may return a mesh edge up to 5 cm aside, so the next line accepts only a
        // point within 1 cm sideways. Height is left out of that distance.
        if (!nav_->nearestPoint(p, {0.05f, 1.0f, 0.05f}, q)) return false;
        return glm::length(glm::vec2(q.x - p.x, q.z - p.z)) < 0.01f;
    }

    Navigation& nav() { return *nav_; }

    Engine engine;

private:
    // Not owned: the engine holds the service.
    Navigation* nav_;
};

}  // namespace gh::test
