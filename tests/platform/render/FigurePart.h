#pragma once
// A figure's part for posing tests: a capsule of this length hanging from its top end at x.
#include "platform/render/ModelPart.h"

namespace gh::test {

inline ModelPart figurePart(PartRole role, float x, float top, float length) {
    ModelPart p;
    p.shape = PrimitiveShape::Capsule;
    p.role = role;
    p.size = {0.2f, length, 0.2f};
    p.offset = {x, top - 0.5f * length, 0.0f};
    return p;
}

}  // namespace gh::test
