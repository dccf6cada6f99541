// Pieces of one shape go to the GPU together: each copy keeps its own colour, and its own matrix
// lights and culls it as if it were drawn alone.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "OffscreenEngineTest.h"
#include "OffscreenRender.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneLighting.h"

namespace gh {
namespace {

constexpr int W = 640, H = 360;

class MeshBatchesTest : public OffscreenEngineTest<W, H> {
protected:
    void SetUp() override {
        OffscreenEngineTest::SetUp();
        light = &engine.createObject("Lighting").addComponent<SceneLighting>();
        light->sunDirection = {-0.5f, -1.0f, -0.7f};
        engine.createObject("Camera").addComponent<Camera>();
    }
    MeshRenderer& box(const glm::vec3& at, const glm::vec4& colour, Transform* parent = nullptr) {
        GameObject& obj = engine.createObject("Box", parent);
        obj.transform().setLocalPosition(at);
        auto& r = obj.addComponent<MeshRenderer>();
        r.colour = colour;
        return r;
    }
    RgbaImage frame() {
        engine.frameSeconds(1.0 / 60.0);
        return renderer->readFrame();
    }
    // The colour the lit shader gives a face of this colour whose world normal is n (near, unfogged).
    glm::vec3 expectedLit(const glm::vec4& colour, glm::vec3 n) const {
        n = glm::normalize(n);
        const glm::vec3 sun = glm::normalize(light->sunDirection);
        const glm::vec3 ambient = glm::vec3(light->ambientColour) * (0.75f + 0.25f * n.y);
        const glm::vec3 lit = glm::vec3(colour) * (ambient + glm::vec3(light->sunColour) * std::max(glm::dot(n, -sun), 0.0f));
        return glm::min(lit, glm::vec3(1.0f)) * 255.0f;
    }
    SceneLighting* light = nullptr;
};

TEST_F(MeshBatchesTest, EveryCopyOfAShapeShowsItsOwnColourFromOneDraw) {
    const glm::vec4 colours[] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.9f, 0.1f, 1}, {0.1f, 0.1f, 0.9f, 1},
                                 {0.9f, 0.9f, 0.1f, 1}, {0.1f, 0.9f, 0.9f, 1}, {0.9f, 0.1f, 0.9f, 1}};
    std::vector<glm::vec3> spots;
    for (int i = 0; i < 6; ++i) {
        spots.push_back({-3.75f + 1.5f * float(i), 0.0f, -8.0f});
        box(spots.back(), colours[i]);
    }
    const RgbaImage image = frame();
    EXPECT_EQ(renderer->lastMeshDraws(), 1);
    for (int i = 0; i < 6; ++i) {
        // The front face, facing +Z.
        const glm::vec3 seen = meanColour(image, projectToPixel(engine, spots[size_t(i)] + glm::vec3(0, 0, 0.5f), W, H), 1);
        EXPECT_LT(colourDistance(seen, expectedLit(colours[i], {0, 0, 1})), 4.0f)
            << "box " << i << " shows " << seen.r << "," << seen.g << "," << seen.b;
    }
}

// A box under a stretched, turned parent: its faces' normals are the matrix's inverse transpose,
// not the matrix itself; a mirrored one turns its triangles round and is still seen from outside.
TEST_F(MeshBatchesTest, ACopyIsLitAndCulledByItsOwnMatrix) {
    struct Case {
        const char* name;
        glm::vec3 parentScale;
        glm::vec3 turnDegrees;
        glm::vec3 scale;
    };
    const Case cases[] = {
        {"plain", {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {"stretched and turned", {3, 1, 1}, {0, 0, 40}, {1, 1, 1}},
        {"flattened and tipped", {1, 0.4f, 1}, {35, 0, 0}, {1, 1, 1}},
        {"mirrored", {1, 1, 1}, {0, 30, 0}, {-1, 1, 1}},
        {"mirrored and stretched", {2, 1, 1}, {20, 0, 30}, {1, -1, 1}},
    };
    const glm::vec4 colour{0.8f, 0.7f, 0.6f, 1.0f};
    for (const Case& c : cases) {
        GameObject& parent = engine.createObject("Parent");
        parent.transform().setLocalPosition({0.0f, 0.0f, -6.0f});
        parent.transform().setLocalScale(c.parentScale);
        MeshRenderer& r = box({0, 0, 0}, colour, &parent.transform());
        r.transform().setLocalRotation(glm::quat(glm::radians(c.turnDegrees)));
        r.transform().setLocalScale(c.scale);
        // A decoy of the same shape elsewhere, so the case's box is one copy among several.
        box({4.0f, 3.0f, -9.0f}, {0.2f, 0.2f, 0.2f, 1.0f});
        const RgbaImage image = frame();
        const glm::mat4 world = r.transform().localToWorld();
        const glm::mat3 normals = glm::inverseTranspose(glm::mat3(world));
        // Whichever unit-box face looks most towards the camera, seen at its centre.
        glm::vec3 best{0.0f}, bestNormal{0.0f};
        float facing = -1.0f;
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-0.5f, 0.5f}) {
                glm::vec3 local{0.0f};
                local[axis] = side;
                const glm::vec3 centre = glm::vec3(world * glm::vec4(local, 1.0f));
                const glm::vec3 n = glm::normalize(normals * (local * 2.0f));
                const float f = glm::dot(n, glm::normalize(-centre));
                if (f > facing) facing = f, best = centre, bestNormal = n;
            }
        const glm::vec3 seen = meanColour(image, projectToPixel(engine, best, W, H), 1);
        EXPECT_LT(colourDistance(seen, expectedLit(colour, bestNormal)), 5.0f)
            << c.name << ": shows " << seen.r << "," << seen.g << "," << seen.b;
        engine.destroy(parent);
        engine.frameSeconds(1.0 / 60.0);
    }
}

// Pieces wholly out of view are not sent to the GPU; one whose middle is out of view but which
// reaches into it is drawn.
TEST_F(MeshBatchesTest, OnlyPiecesReachingIntoTheViewAreDrawn) {
    struct Case {
        const char* name;
        glm::vec3 at;
        glm::vec3 size;
        bool drawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, -6}, {1, 1, 1}, true},
        {"behind the camera", {0, 0, 6}, {1, 1, 1}, false},
        {"far to the side", {30, 0, -6}, {1, 1, 1}, false},
        {"long, its middle to the side", {30, 0, -6}, {62, 1, 1}, true},
        {"tall, its middle high above", {0, 40, -6}, {1, 82, 1}, true},
    };
    const glm::vec4 colour{0.9f, 0.1f, 0.1f, 1.0f};
    for (const Case& c : cases) {
        MeshRenderer& r = box(c.at, colour);
        r.size = c.size;
        const RgbaImage image = frame();
        EXPECT_EQ(renderer->lastMeshPieces(), c.drawn ? 1 : 0) << c.name;
        if (c.drawn) {
            const glm::vec3 seen = meanColour(image, projectToPixel(engine, {0.0f, 0.0f, -5.5f}, W, H), 1);
            EXPECT_GT(seen.r, seen.g + 60.0f) << c.name << ": the piece is not seen ahead";
        }
        engine.destroy(r.gameObject());
        engine.frameSeconds(1.0 / 60.0);
    }
}

}  // namespace
}  // namespace gh
