#pragma once
// The unit mesh of each primitive shape (1 x 1 x 1, centred), shared by every part drawn with it.
#include <memory>

#include "platform/mesh/Mesh.h"
#include "platform/render/ModelPart.h"

namespace gh {

class ShapeMeshes {
public:
    // Never null: a shape number out of range gives the box.
    static std::shared_ptr<Mesh> unit(PrimitiveShape shape);
    // The same shape with fewer faces, for its shadow: the outline of a round shape on the ground
    // hardly changes with half its segments, and every triangle costs a software renderer.
    static std::shared_ptr<Mesh> outline(PrimitiveShape shape);
    // Along Y, apex up, with a base disc.
    static std::shared_ptr<Mesh> cone(int segments = 20);
    // A ramp: the floor at y -0.5, rising from the -Z edge to the full height at +Z.
    static std::shared_ptr<Mesh> wedge();
    // Along Y: blocks of tread round the outside, rounded shoulders, open inside the rim.
    static std::shared_ptr<Mesh> tyre(int blocks = 18);
    // Along Y: a rim with a dished face each side and a hub standing out of it.
    static std::shared_ptr<Mesh> rim(int segments = 16);
    // A half ring over the wheel: spans Z from -0.5 to 0.5, crown at y 0.5, feet at y -0.5.
    static std::shared_ptr<Mesh> arch(int segments = 10);
};

}  // namespace gh
