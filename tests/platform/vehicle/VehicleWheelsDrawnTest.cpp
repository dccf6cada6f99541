// The truck's drawn wheels sit where its springs hold the real ones: on the ground at rest, and
// each one lifted on its own when it rides up a kerb.
#include <glm/geometric.hpp>

#include "TruckFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPose.h"

namespace gh::test {

using VehicleWheelsDrawnTest = TruckFixture;

constexpr float TyreRadius = 0.6f;

// A tyre drawn at each of the vehicle's own wheels, where a model of the truck at rest has them.
Model& drawTyres(Vehicle& truck, float drawnY) {
    Model& model = truck.gameObject().addComponent<Model>();
    for (const WheelSettings& w : truck.wheels) {
        ModelPart tyre;
        tyre.shape = PrimitiveShape::Tyre;
        tyre.size = {2.0f * TyreRadius, 0.6f, 2.0f * TyreRadius};
        tyre.rotation = {0.0f, 0.0f, 90.0f};
        tyre.offset = {w.position.x, drawnY, w.position.z};
        tyre.role = w.steers ? PartRole::SteerWheel : PartRole::Wheel;
        model.parts.push_back(tyre);
    }
    return model;
}

glm::vec3 drawnCentre(const Model& model, const ModelPart& part) {
    const glm::mat4 world = model.transform().localToWorld() * ModelPose::part(part, model.poseState());
    return glm::vec3(world * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(VehicleWheelsDrawnTest, DrawnTyresStandOnTheGroundWhereTheSpringsHoldThem) {
    Model& model = drawTyres(truck, -0.75f);
    seconds(2);
    model.catchUp();
    ASSERT_EQ(model.poseState().wheelCount, 4);
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const glm::vec3 centre = drawnCentre(model, model.parts[i]);
        EXPECT_NEAR(centre.y, TyreRadius, 0.03f) << "wheel " << i;
        const glm::vec3 hub = truck.transform().localToWorld() * glm::vec4(truck.hubCentre(int(i)), 1.0f);
        EXPECT_NEAR(glm::distance(centre, hub), 0.0f, 1e-3f) << "wheel " << i;
    }
}

TEST_F(VehicleWheelsDrawnTest, AWheelOnAKerbRisesAgainstTheOthers) {
    Model& model = drawTyres(truck, -0.75f);
    // A kerb 25 cm high under the front left wheel only.
    GameObject& kerb = engine.createObject("Kerb");
    kerb.transform().setPosition({-1.15f, 0.125f, -1.5f});
    kerb.addComponent<BoxCollider>().size = {0.8f, 0.25f, 0.8f};
    seconds(2);
    model.catchUp();
    float frontLeft = 0.0f, frontRight = 0.0f;
    for (const ModelPart& p : model.parts) {
        if (p.offset.z > 0.0f) continue;
        (p.offset.x < 0.0f ? frontLeft : frontRight) = drawnCentre(model, p).y;
    }
    EXPECT_NEAR(frontLeft, 0.25f + TyreRadius, 0.04f);
    EXPECT_NEAR(frontRight, TyreRadius, 0.04f);
}

}  // namespace gh::test
