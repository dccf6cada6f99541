/*
 * Builds a fixed scene out of plain shapes through the engine's own objects and components, so
 * that tests know in advance what stands where and in which colour. One helper fills in a single
 * model part, two others put such parts together into a truck and a zombie, and build places those
 * with the ground, wall, lighting, camera and label. Everything belongs to the engine passed in,
 * and the returned struct only points at the objects callers ask about. No frame is run here, so
 * that is left to the caller. Moving or recolouring anything can upset tests that sample pixels at
 * known points.
 */
#include "RenderTestScene.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/SceneLighting.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace gh {

namespace {

// Size is the full extent and offset the centre of the part, measured from the model's origin at
// ground level. Rotation is in degrees.
ModelPart part(PrimitiveShape shape, glm::vec3 size, glm::vec3 offset, glm::vec4 colour, PartRole role = PartRole::Fixed,
               glm::vec3 rotation = glm::vec3(0.0f)) {
    ModelPart p;
    p.shape = shape;
    p.size = size;
    p.offset = offset;
    p.colour = colour;
    p.role = role;
    p.rotation = rotation;
    return p;
}

// The wheels are cylinders turned 90 degrees about z, so their axis runs across the truck. Their
// centre height of 0.65 is half the 1.3 diameter, which rests them on the ground. The pair at
// negative z steers, so the truck faces down negative z.
void addTruck(Model& m) {
    const glm::vec4 red(0.85f, 0.12f, 0.1f, 1.0f), tyre(0.08f, 0.08f, 0.08f, 1.0f);
    m.parts.push_back(part(PrimitiveShape::Box, {2.0f, 0.7f, 3.6f}, {0.0f, 1.3f, 0.0f}, red));
    m.parts.push_back(part(PrimitiveShape::Box, {1.7f, 0.7f, 1.6f}, {0.0f, 1.95f, 0.3f}, red));
    for (float x : {-1.15f, 1.15f})
        for (float z : {-1.2f, 1.2f})
            m.parts.push_back(part(PrimitiveShape::Cylinder, {1.3f, 0.6f, 1.3f}, {x, 0.65f, z}, tyre,
                                   z < 0.0f ? PartRole::SteerWheel : PartRole::Wheel, {0.0f, 0.0f, 90.0f}));
}

// The heights are made to meet: the legs reach from 0 to 0.8, where the body box, 0.7 tall around
// 1.15, begins. Arms and legs carry roles so that a pose can tell them apart.
void addZombie(Model& m) {
    const glm::vec4 skin(0.45f, 0.6f, 0.35f, 1.0f), cloth(0.3f, 0.25f, 0.4f, 1.0f);
    m.parts.push_back(part(PrimitiveShape::Box, {0.5f, 0.7f, 0.3f}, {0.0f, 1.15f, 0.0f}, cloth));
    m.parts.push_back(part(PrimitiveShape::Sphere, {0.35f, 0.35f, 0.35f}, {0.0f, 1.7f, 0.0f}, skin));
    m.parts.push_back(part(PrimitiveShape::Box, {0.15f, 0.6f, 0.15f}, {-0.35f, 1.2f, 0.0f}, skin, PartRole::ArmLeft));
    m.parts.push_back(part(PrimitiveShape::Box, {0.15f, 0.6f, 0.15f}, {0.35f, 1.2f, 0.0f}, skin, PartRole::ArmRight));
    m.parts.push_back(part(PrimitiveShape::Box, {0.18f, 0.8f, 0.18f}, {-0.13f, 0.4f, 0.0f}, cloth, PartRole::LegLeft));
    m.parts.push_back(part(PrimitiveShape::Box, {0.18f, 0.8f, 0.18f}, {0.13f, 0.4f, 0.0f}, cloth, PartRole::LegRight));
}

}  // namespace

// Each call adds a full new set of objects, so call it once per engine. The pointers in the result
// stay the engine's and are good only while their objects exist.
RenderTestScene RenderTestScene::build(Engine& engine, const std::string& labelText, int zombies) {
    RenderTestScene s;
    engine.createObject("Lighting").addComponent<SceneLighting>();

    s.ground = &engine.createObject("Ground");
    auto& ground = s.ground->addComponent<MeshRenderer>();
    ground.size = {80.0f, 0.2f, 80.0f};
    ground.colour = {0.36f, 0.42f, 0.24f, 1.0f};
    // Half the 0.2 thickness below zero puts the top face at height 0, the level that truck, wall
    // and zombies stand on.
    s.ground->transform().setLocalPosition({0.0f, -0.1f, 0.0f});

    GameObject& wall = engine.createObject("Wall");
    auto& wallMesh = wall.addComponent<MeshRenderer>();
    wallMesh.size = {30.0f, 3.0f, 1.0f};
    wallMesh.colour = {0.55f, 0.5f, 0.45f, 1.0f};
    wall.transform().setLocalPosition({0.0f, 1.5f, -20.0f});

    s.truck = &engine.createObject("Truck");
    addTruck(s.truck->addComponent<Model>());

    for (int i = 0; i < zombies; ++i) {
        GameObject& z = engine.createObject("Zombie");
        addZombie(z.addComponent<Model>());
        z.getComponent<Model>()->setPose("walk");
        // Rows of six, each three units further back. Zombie 7, for example, is second in the
        // second row, at x = -6 + 2.5 = -3.5 and z = -6 - 3 = -9.
        z.transform().setLocalPosition({-6.0f + 2.5f * float(i % 6), 0.0f, -6.0f - 3.0f * float(i / 6)});
    }

    s.camera = &engine.createObject("Main Camera");
    s.camera->addComponent<Camera>();
    // Above and behind the truck, looking towards negative z, so truck, zombies and wall lie one
    // behind the other in view.
    s.camera->transform().setLocalPosition({0.0f, 5.0f, 9.0f});
    s.camera->transform().lookAt({0.0f, 1.0f, 0.0f});
    // Clear of the truck, whose wheels reach 1.45 to the side, and in front of the first zombies
    // at z = -6. Keep it clear when adding objects.
    s.groundSpot = {5.5f, 0.0f, 3.0f};

    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    s.label = &engine.createObject("Label", &canvas.transform());
    auto& rect = s.label->addComponent<UiRect>();
    // Anchor and pivot are both the middle of the top edge, so the label hangs down from the top
    // of the screen at any screen size.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f, 0.0f};
    rect.pivot = {0.5f, 1.0f, 0.0f};
    rect.size = {600.0f, 80.0f, 0.0f};
    rect.anchorMin.z = rect.anchorMax.z = 0.0f;
    auto& text = s.label->addComponent<Text>();
    text.text = labelText;
    text.fontSize = 48;
    return s;
}

}  // namespace gh
