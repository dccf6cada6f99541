#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GroundMesh.h"
#include "platform/render/GroundOcclusion.h"

namespace gh {
namespace {

// A 2 x 2 m box standing at (5, 0, 5), 2 m tall, and a 20 m wall along z = -8.
std::vector<GroundOcclusion::Footprint> twoProps() {
    std::vector<GroundOcclusion::Footprint> props;
    for (const glm::mat4& m : {glm::scale(glm::translate(glm::mat4(1.0f), {5.0f, 1.0f, 5.0f}), {2.0f, 2.0f, 2.0f}),
                               glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 1.5f, -8.0f}), {20.0f, 3.0f, 1.0f})})
        props.push_back(*GroundOcclusion::footprintOf(m, 0.0f));
    return props;
}

TEST(GroundOcclusion, DarkensTheGroundWherePropsStandAndNowhereElse) {
    const auto props = twoProps();
    struct Case {
        const char* where;
        glm::vec2 point;
        float low, high;
    };
    const Case cases[] = {
        {"in the open", {-20.0f, 20.0f}, 1.0f, 1.0f},
        {"against the box's side", {6.05f, 5.0f}, 0.45f, 0.75f},
        {"a metre and a half off the box", {7.5f, 5.0f}, 0.8f, 0.999f},
        {"well past the box", {10.0f, 5.0f}, 1.0f, 1.0f},
        {"against the wall", {0.0f, -7.45f}, 0.45f, 0.7f},
        {"beyond the wall's end", {14.0f, -8.0f}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const float ao = GroundOcclusion::at(c.point, props);
        EXPECT_GE(ao, c.low) << c.where;
        EXPECT_LE(ao, c.high) << c.where;
    }
    // Where two shades meet, darker than either alone.
    GroundOcclusion::Footprint a, b;
    a.centre = {0.0f, 0.0f};
    b.centre = {2.0f, 0.0f};
    const glm::vec2 between(1.0f, 0.0f);
    EXPECT_LT(GroundOcclusion::at(between, {a, b}), GroundOcclusion::at(between, {a}));
}

TEST(GroundOcclusion, OnlyWhatStandsOnTheGroundHasAFootprint) {
    struct Case {
        const char* what;
        glm::mat4 model;
        bool stands;
    };
    const glm::mat4 I(1.0f);
    const Case cases[] = {
        {"a crate on the ground", glm::translate(I, {0.0f, 0.5f, 0.0f}), true},
        {"a ramp's end sunk in it", glm::rotate(glm::translate(I, {0.0f, 0.4f, 0.0f}), 0.25f, {1.0f, 0.0f, 0.0f}), true},
        {"a lamp's head", glm::translate(I, {0.0f, 8.0f, 0.0f}), false},
        {"a roof on a house", glm::translate(I, {0.0f, 6.0f, 0.0f}), false},
        {"something under the ground", glm::translate(I, {0.0f, -2.0f, 0.0f}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(GroundOcclusion::footprintOf(c.model, 0.0f).has_value(), c.stands) << c.what;
}

// The ground of a level, 200 m square, with the two props.
std::shared_ptr<Mesh> bakedGround() {
    return GroundMesh::bake(glm::scale(glm::mat4(1.0f), {200.0f, 1.0f, 200.0f}), twoProps());
}

// Nothing shows through it: every inner edge is two triangles' edge, in opposite directions (no
// edge ends halfway along another), and the triangles cover the plane once, all facing up; on a
// square ground, and on one turned and off the lattice's size with a prop across its border.
TEST(GroundMesh, CoversThePlaneWithoutGapsOrOverlaps) {
    auto props = twoProps();
    props.push_back(*GroundOcclusion::footprintOf(glm::translate(glm::mat4(1.0f), {64.0f, 0.5f, 3.0f}), 0.0f));
    const glm::mat4 turned = glm::scale(glm::rotate(glm::mat4(1.0f), 0.5f, {0.0f, 1.0f, 0.0f}), {130.0f, 1.0f, 71.0f});
    for (const auto& mesh : {bakedGround(), GroundMesh::bake(turned, props)}) {
        const char* reason = nullptr;
        ASSERT_TRUE(mesh->valid(&reason)) << reason;
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        double area = 0.0;
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            const uint32_t v[3] = {mesh->indices[t], mesh->indices[t + 1], mesh->indices[t + 2]};
            const glm::vec3 a = mesh->vertices[v[0]], b = mesh->vertices[v[1]], c = mesh->vertices[v[2]];
            const float up = glm::cross(b - a, c - a).y;
            EXPECT_GT(up, 0.0f) << "triangle " << t / 3;
            area += 0.5 * up;
            for (int k = 0; k < 3; ++k) ++edges[{v[k], v[(k + 1) % 3]}];
        }
        EXPECT_NEAR(area, 1.0, 1e-4);
        int open = 0;
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1);
            if (!edges.count({edge.second, edge.first})) {
                ++open;
                // An edge without a twin lies on the plane's border.
                const glm::vec3 a = mesh->vertices[edge.first], b = mesh->vertices[edge.second];
                const bool border = (std::abs(a.x) > 0.4999f && std::abs(b.x) > 0.4999f && a.x == b.x) ||
                                    (std::abs(a.z) > 0.4999f && std::abs(b.z) > 0.4999f && a.z == b.z);
                EXPECT_TRUE(border) << a.x << "," << a.z << " to " << b.x << "," << b.z;
            }
        }
        EXPECT_GT(open, 0);
    }
}

// Fine vertices where the shade falls, so it shows; the open ground, far from the props, is drawn
// in the largest cells, two triangles each.
TEST(GroundMesh, HoldsTheShadeNearThePropsAndLittleElse) {
    const auto mesh = bakedGround();
    ASSERT_EQ(mesh->occlusion.size(), mesh->vertices.size());
    auto world = [&](uint32_t i) { return 200.0f * glm::vec2(mesh->vertices[i].x, mesh->vertices[i].z); };
    auto farFromProps = [](glm::vec2 p) { return glm::distance(p, {5.0f, 5.0f}) > 50.0f && std::abs(p.y + 8.0f) > 50.0f; };
    float darkestNearBox = 1.0f;
    for (uint32_t i = 0; i < mesh->vertices.size(); ++i) {
        const glm::vec2 p = world(i);
        if (glm::distance(p, {5.0f, 5.0f}) < 3.0f) darkestNearBox = std::min(darkestNearBox, mesh->occlusion[i]);
        if (glm::distance(p, {5.0f, 5.0f}) > 12.0f && std::abs(p.y + 8.0f) > 8.0f) {
            EXPECT_EQ(mesh->occlusion[i], 1.0f) << p.x << "," << p.y;
        }
    }
    EXPECT_LT(darkestNearBox, 0.8f);
    const float largest = GroundMesh::FineMetres * float(1 << GroundMesh::Levels);
    int openTriangles = 0;
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
        const glm::vec2 a = world(mesh->indices[t]), b = world(mesh->indices[t + 1]), c = world(mesh->indices[t + 2]);
        if (!farFromProps(a) || !farFromProps(b) || !farFromProps(c)) continue;
        ++openTriangles;
        const float area = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_NEAR(area, 0.5f * largest * largest, 0.01f) << a.x << "," << a.y;
    }
    EXPECT_GT(openTriangles, 0);
}

}  // namespace
}  // namespace gh
