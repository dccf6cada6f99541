#pragma once
// One primitive of a model made in data: its shape, size, place, colour and what it does.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Reflect.h"
#include "platform/render/SurfaceMaterial.h"

namespace gh {

// Unit shapes centred on the origin, scaled by the part's size (scene files write the number).
// Cylinders and cones stand along Y; a wedge rises from -Z (low) to +Z (high), for ramps.
// A tyre (treaded, open in the middle) and a rim (dished, with a hub) stand along Y like a
// cylinder; an arch spans Z with its crown at +Y, for wheel arches.
enum class PrimitiveShape : int {
    Box = 0,
    Sphere = 1,
    Cylinder = 2,
    Cone = 3,
    Capsule = 4,
    Wedge = 5,
    Plane = 6,
    RoundedBox = 7,
    Tyre = 8,
    Rim = 9,
    Arch = 10,
};
inline constexpr int PrimitiveShapeCount = 11;

// How a part moves with the model's state (scene files write the number).
enum class PartRole : int {
    Fixed = 0,
    Wheel = 1,       // spins with speed about its local X
    SteerWheel = 2,  // spins and turns with the steering
    ArmLeft = 3,     // swing about the shoulder (the top of the part)
    ArmRight = 4,
    LegLeft = 5,     // swing about the hip
    LegRight = 6,
    Icon = 7,        // floats and turns above a carrier
    Suspension = 8,  // a bar from the frame to a wheel: its outer end rides up and down with it
};

struct ModelPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 rotation{0.0f};  // degrees, pitch yaw roll
    glm::vec4 colour{0.8f, 0.8f, 0.8f, 1.0f};
    PartRole role = PartRole::Fixed;
    SurfaceMaterial material = SurfaceMaterial::Plain;

    void reflect(Reflect& r) {
        r.field("shape", shape);
        r.field("size", size);
        r.field("offset", offset);
        r.field("rotation", rotation);
        r.field("colour", colour);
        r.field("role", role);
        r.look("material", material);
    }
};

}  // namespace gh
