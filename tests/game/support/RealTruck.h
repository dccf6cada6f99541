#pragma once
// A truck made from its prefab in the game's assets, parked on flat ground with physics and
// headless audio: the body mesh, dent settings and crash clips are the ones the game ships.
// Tests and benchmarks share it.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "TestGame.h"
#include "common/VehicleController.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/vehicle/Vehicle.h"
#include "truck/PlayerController.h"

struct TruckWorld {
    static constexpr int64_t FrameTicks = gh::Time::TicksPerSecond / 60;

    TruckWorld() {
        gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs, gh::ServiceSlot::Input, gh::ServiceSlot::Physics});
        auto a = std::make_unique<gh::HeadlessAudio>(e);
        audio = a.get();
        e.install(gh::ServiceSlot::Audio, std::move(a));
        gh::test::setUpGame(e);
        std::string error;
        attached = loader.attach(e, error);
        e.createObject("Ground").addComponent<gh::PlaneCollider>();
    }

    // The prefab "trucks/TruckN", started and settled on its wheels; false when it cannot be made.
    [[nodiscard]] bool make(int n = 1, const glm::vec3& at = {0, 1.6f, 0}) {
        if (!attached) return false;
        gh::GameObject* t = e.instantiate("trucks/Truck" + std::to_string(n), at, glm::quat(1, 0, 0, 0));
        if (!t) return false;
        truck = t->getComponent<VehicleController>();
        vehicle = t->getComponent<gh::Vehicle>();
        if (!truck || !vehicle) return false;
        vehicle->readsInput = false;
        seconds(1.0);
        return !truck->dentMeshes()->empty();
    }
    void frame() { e.frame(FrameTicks); }
    void seconds(double s) {
        for (int i = 0, n = int(s * 60.0 + 0.5); i < n; ++i) frame();
    }
    int countLogged(const std::string& line) {
        int n = 0;
        for (auto& l : e.log().lines()) n += l.text == line;
        return n;
    }
    gh::BodyMesh& body() { return truck->dentMeshes()->front(); }
    int movedVertices() {
        int n = 0;
        for (size_t i = 0; i < body().mesh->vertices.size(); ++i) n += body().mesh->vertices[i] != body().restVertices[i];
        return n;
    }
    // A stand-in for a zombie: on the ground at the truck plus offset, facing the truck, then turned.
    gh::Transform& zombie(const glm::vec3& offset, float turnDegrees = 0.0f) {
        gh::GameObject& z = e.createObject("Zombie");
        glm::vec3 at = truck->transform().position() + offset;
        at.y = 0.0f;
        z.transform().setPosition(at);
        glm::vec3 target = truck->transform().position();
        target.y = 0.0f;
        z.transform().lookAt(target);
        z.transform().rotate({0, 1, 0}, turnDegrees);
        return z.transform();
    }
    // A deform zombie's attack: the point 2 m above its feet.
    void attack(const gh::Transform& z) { truck->DeformtEST(z.position() + glm::vec3(0, 2, 0), z); }

    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
    bool attached = false;
    gh::HeadlessAudio* audio = nullptr;
    VehicleController* truck = nullptr;
    gh::Vehicle* vehicle = nullptr;
};
