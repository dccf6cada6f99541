#pragma once
// The truck's controller as the game reads it: which truck is in play, its speed and its body,
// the dents a deform zombie makes in the body, and the crash sound of running into zombies.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/physics/RigidBody.h"
#include "platform/mesh/VertexGrid.h"
#include "platform/mesh/VertexTriangles.h"
#include "platform/vehicle/BodyMesh.h"

namespace gh {
class Collider;
class Transform;
class Vehicle;
}  // namespace gh

class VehicleController : public gh::Component, public gh::PhysicsStepListener {
    GH_COMPONENT(VehicleController)
public:
    // The truck in play: every controller takes it on start. Reads empty once that truck is gone.
    static gh::Ref<VehicleController> active;

    float speedKmh = 0.0f;       // never negative; refreshed after every physics step
    gh::Ref<gh::RigidBody> body;  // the chassis; the object's own body when the scene leaves it empty

    // Dent settings of this truck. The radius is in the body mesh's units; a limit of 0 or less
    // lets vertices wander without end.
    bool dentEnabled = false;
    float dentRadius = 0.0f;
    float dentStrength = 0.0f;
    float dentJitter = 0.0f;
    float dentLimit = 0.0f;
    glm::vec3 dentVector{0.0f};  // the latest dent's push, in the truck's frame

    // Set while a zombie crash sound started less than a second ago.
    bool soundcheck = false;

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void afterStep(float dt) override;

    // Dents the body on the side of POS, pushed by whatever t is. sic: the game's own name
    void DeformtEST(glm::vec3 POS, const gh::Transform& t);
    // One pass over the mesh: vertices within dentRadius of pointt move by dentVector scaled by
    // cos and their nearness, plus a scatter, turned by rot, kept within dentLimit of their rest.
    void DeformMeshNew(gh::Mesh& mesh, const std::vector<glm::vec3>& originalMesh, glm::vec3 pointt, float cos,
                       const gh::Transform& meshTransform, glm::quat rot);
    void ResetZombieSound();

    // The body parts that take dents with their rest vertices (the vehicle's); only the first is dented.
    std::vector<gh::BodyMesh>* dentMeshes() const;
    // How far the first dent mesh's furthest vertex sits from its rest position.
    float deepestDent() const;

private:
    void refreshSpeed();
    void onCrash(gh::Collider& other);
    // The first dent mesh with its own rest vertices: the one the rest index serves.
    bool isBodyMesh(const gh::Mesh& mesh, const std::vector<glm::vec3>& rest) const;
    // Indexes the rest vertices (once) and measures how far the mesh has strayed from them.
    void prepareIndex(const gh::Mesh& mesh, const std::vector<glm::vec3>& rest);
    // The vertices that may lie within dentRadius of p, ascending: from the index or a whole pass.
    void gatherNear(const std::vector<glm::vec3>& v, glm::vec3 p, bool indexed);

    gh::Ref<gh::Vehicle> vehicle_;
    // Scratch of a dent: the vertices near it, those it moved, and what it takes to redo only
    // their normals.
    std::vector<uint32_t> near_;
    std::vector<uint32_t> moved_;
    gh::VertexTriangles normals_;
    // The body mesh's rest vertices by place, the furthest any vertex has strayed from its rest, and
    // the mesh revision the last indexed dent left (anything else has changed it since).
    gh::VertexGrid grid_;
    float reach_ = 0.0f;
    const gh::Mesh* indexedMesh_ = nullptr;
    uint64_t indexedRevision_ = 0;
    bool listening_ = false;
};
