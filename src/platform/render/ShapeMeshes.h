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
    // Along Y, apex up, with a base disc.
    static std::shared_ptr<Mesh> cone(int segments = 20);
    // A ramp: the floor at y -0.5, rising from the -Z edge to the full height at +Z.
    static std::shared_ptr<Mesh> wedge();
};

}  // namespace gh
