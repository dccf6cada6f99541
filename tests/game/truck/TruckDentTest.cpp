/*
 * These tests dent a truck's body and check where its mesh vertices end up. A TruckWorld builds
 * one of five trucks; a test then either stages a zombie attack, which works out the dent point
 * and push itself, or sets the push by hand and calls DeformMeshNew directly. Results are read by
 * comparing mesh.vertices with restVertices, index by index, so the two lists must keep the same
 * order and length. The mesh's revision number shows whether it has to be uploaded again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "RealTruck.h"
#include "platform/render/MeshRenderer.h"

TEST(TruckDent, TheBodyTheRendererDrawsIsTheFirstDentMeshWithItsRestVertices) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        TruckWorld w;
        ASSERT_TRUE(w.make(n));
        gh::GameObject* part = w.body().part.get();
        ASSERT_NE(part, nullptr);
        const gh::MeshRenderer* drawn = part->getComponent<gh::MeshRenderer>();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->mesh, w.body().mesh);
        // Every other test measures a dent as vertex minus rest vertex, so a body that did not
        // start exactly at rest would count as dented before the first attack.
        EXPECT_EQ(w.body().restVertices, w.body().mesh->vertices);
        // Fine enough that a dent the size of a zombie catches a patch of vertices.
        EXPECT_GT(w.body().mesh->vertices.size(), 1000u);
        // Dent settings are every truck's own data; a limit keeps long attacks from crumpling the body.
        EXPECT_TRUE(w.truck->dentEnabled);
        EXPECT_GT(w.truck->dentRadius, 0.0f);
        EXPECT_GT(w.truck->dentStrength, 0.0f);
        EXPECT_GT(w.truck->dentLimit, 0.0f);
        const glm::vec3 size = w.body().mesh->bounds().size();
        // The limit stays below half the body's thinnest extent, so a dent at full depth from one
        // side covers less than half the way to the opposite side.
        EXPECT_LT(w.truck->dentLimit, 0.5f * std::min({size.x, size.y, size.z}));
    }
}

TEST(TruckDent, ADentFromTheSidePushesThatSideInAndIsUploadedOnce) {
    TruckWorld w;
    ASSERT_TRUE(w.make(1));
    gh::Mesh& mesh = *w.body().mesh;
    const uint64_t before = mesh.revision();
    w.seconds(1.0);
    EXPECT_EQ(mesh.revision(), before) << "nothing dented: nothing to upload again";

    const gh::Transform& z = w.zombie(w.truck->transform().right() * 1.5f);
    w.attack(z);
    EXPECT_EQ(w.countLogged("Deform"), 1);
    EXPECT_FALSE(w.vehicle->damageSettled);
    // The zombie stands on the truck's right, which is +x in its own frame, so a push towards the
    // middle has a negative x.
    EXPECT_LT(w.truck->dentVector.x, 0.0f) << "towards the truck's middle, in its own frame";
    EXPECT_LE(glm::length(w.truck->dentVector), w.truck->dentStrength / 50.0f + 1e-6f);

    // Exactly the vertices within the radius moved, and on the whole inwards.
    const glm::vec3 p = w.body().part->transform().inverseTransformPoint(z.position() + glm::vec3(0, 2, 0));
    glm::vec3 inward(0.0f);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec3 rest = w.body().restVertices[i];
        // This checks both directions at once: a vertex inside the radius must have moved, and one
        // outside must not. The comparison is strict, so a vertex exactly at the radius stays
        // where it is.
        EXPECT_EQ(mesh.vertices[i] != rest, glm::length(p - rest) < w.truck->dentRadius) << "vertex " << i;
        // Scatter can send single vertices any way, so only the sum of all the moves is expected
        // to point inwards.
        inward += mesh.vertices[i] - rest;
    }
    EXPECT_LT(inward.x, 0.0f);
    EXPECT_GT(w.movedVertices(), 10);

    // The drawn normals and bounds are those of the dented shape.
    gh::Mesh fresh = mesh;
    fresh.recomputeNormals();
    fresh.recomputeBounds();
    EXPECT_EQ(mesh.normals, fresh.normals);
    EXPECT_EQ(mesh.bounds().min, fresh.bounds().min);
    EXPECT_EQ(mesh.bounds().max, fresh.bounds().max);
    const uint64_t dented = mesh.revision();
    EXPECT_NE(dented, before);
    w.seconds(1.0);
    EXPECT_EQ(mesh.revision(), dented);
}

TEST(TruckDent, DentsThatMoveNothingOrOnlyScatter) {
    struct Case {
        const char* name;
        bool enabled;
        bool fromAbove;     // else from the right side
        float turnDegrees;  // of the zombie, away from facing the truck
        float jitter;
        bool moves;
    };
    // A dent has two parts, a directed push and a random scatter. The push vanishes when the dent
    // comes from straight above or the zombie is turned 90 degrees away, so with the scatter also
    // at 0 nothing may move, and with it at 1.5 only the scatter is seen.
    const Case cases[] = {
        {"switched off", false, false, 0.0f, 1.5f, false},
        {"straight above, no scatter", true, true, 0.0f, 0.0f, false},
        {"straight above, scatter only", true, true, 0.0f, 1.5f, true},
        {"zombie side-on, no scatter", true, false, 90.0f, 0.0f, false},
        {"zombie side-on, scatter only", true, false, 90.0f, 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TruckWorld w;
        ASSERT_TRUE(w.make(1));
        w.truck->dentEnabled = c.enabled;
        w.truck->dentJitter = c.jitter;
        const gh::Transform& z = w.zombie(w.truck->transform().right() * 1.5f, c.turnDegrees);
        // From above: 1.2 m over the truck's middle along its own up, close enough to reach the roof.
        const gh::Transform& t = w.truck->transform();
        // The point from above is passed in directly, because an attack would derive its own point
        // from where the zombie stands.
        if (c.fromAbove) w.truck->DeformtEST(t.position() + t.up() * 1.2f, z);
        else w.attack(z);
        EXPECT_EQ(w.countLogged("Deform"), c.enabled ? 1 : 0);
        // A dent marks the damage as unsettled even when no vertex moves; only the switched-off
        // case leaves it settled.
        EXPECT_EQ(w.vehicle->damageSettled, !c.enabled);
        if (c.fromAbove && c.enabled) {
            EXPECT_LT(glm::length(w.truck->dentVector), 1e-6f);
        }
        // Scatter alone moves each vertex in the radius by its length.
        float most = 0.0f;
        for (size_t i = 0; i < w.body().mesh->vertices.size(); ++i) {
            const float moved = glm::length(w.body().mesh->vertices[i] - w.body().restVertices[i]);
            most = std::max(most, moved);
            if (moved > 1e-6f) {
                // A jitter of 1.5 gives a move of 1.5 / 500 = 0.003 for each vertex reached,
                // whatever its distance from the point.
                EXPECT_NEAR(moved, c.jitter / 500.0f, 1e-5f) << "vertex " << i;
            }
        }
        EXPECT_EQ(most > 1e-6f, c.moves) << most;
    }
}

// One vertex in a mesh of its own, dented from the origin with set numbers.
TEST(TruckDent, OneVertexMovesByNearnessTurnAndLimit) {
    struct Case {
        const char* name;
        glm::vec3 vertex;
        glm::vec3 rest;
        float cos;
        float limit;
        glm::quat rot;
        glm::vec3 expected;
    };
    const glm::quat none(1, 0, 0, 0);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Radius 2 and a push of (0.4, 0, 0).
    const Case cases[] = {
        {"exactly at the radius", {2, 0, 0}, {2, 0, 0}, 1.0f, 0.0f, none, {2, 0, 0}},
        {"halfway in", {1, 0, 0}, {1, 0, 0}, 1.0f, 0.0f, none, {1.2f, 0, 0}},
        {"at the point itself", {0, 0, 0}, {0, 0, 0}, 1.0f, 0.0f, none, {0.4f, 0, 0}},
        {"half the facing", {1, 0, 0}, {1, 0, 0}, 0.5f, 0.0f, none, {1.1f, 0, 0}},
        {"turned a quarter about up", {1, 0, 0}, {1, 0, 0}, 1.0f, 0.0f, quarterTurn, {1, 0, -0.2f}},
        {"stopped at the limit", {1, 0, 0}, {0.9f, 0, 0}, 1.0f, 0.2f, none, {1.1f, 0, 0}},
        {"within the limit", {1, 0, 0}, {1, 0, 0}, 1.0f, 0.5f, none, {1.2f, 0, 0}},
        {"no limit", {1, 0, 0}, {0.9f, 0, 0}, 1.0f, 0.0f, none, {1.2f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TruckWorld w;
        ASSERT_TRUE(w.make(1));
        w.truck->dentRadius = 2.0f;
        w.truck->dentJitter = 0.0f;
        w.truck->dentLimit = c.limit;
        w.truck->dentVector = {0.4f, 0, 0};
        gh::Mesh mesh;
        mesh.vertices = {c.vertex};
        // The part keeps its default transform, so the dent point at the origin is the same in the
        // world and in the mesh.
        gh::GameObject& part = w.e.createObject("Part");
        w.truck->DeformMeshNew(mesh, {c.rest}, {0, 0, 0}, c.cos, part.transform(), c.rot);
        EXPECT_NEAR(mesh.vertices[0].x, c.expected.x, 1e-5f);
        EXPECT_NEAR(mesh.vertices[0].y, c.expected.y, 1e-5f);
        EXPECT_NEAR(mesh.vertices[0].z, c.expected.z, 1e-5f);
    }
}

TEST(TruckDent, TheDentPointIsTakenIntoThePartsOwnPlaceTurnAndScale) {
    TruckWorld w;
    ASSERT_TRUE(w.make(1));
    w.truck->dentRadius = 1.0f;
    w.truck->dentJitter = 0.0f;
    w.truck->dentVector = {0.1f, 0, 0};
    gh::GameObject& part = w.e.createObject("Part");
    part.transform().setPosition({10, 0, 0});
    part.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    part.transform().setLocalScale(glm::vec3(2.0f));
    // The turn takes local z onto world x, so local (0, 0, -1), scaled by 2, sits at world (8, 0, 0).
    gh::Mesh mesh;
    mesh.vertices = {{0, 0, -1}, {0, 0, 1}};
    // World (8.2, 0, 0) is -1.8 from the part along x, which the turn makes local z and the scale
    // halves to -0.9. The first vertex is thus 0.1 away, k is 0.9 and the push of 0.1 moves it
    // 0.09; measured in world metres k would be 0.8. The rest list is empty here, and the vertex
    // still takes its full move.
    w.truck->DeformMeshNew(mesh, {}, {8.2f, 0, 0}, 1.0f, part.transform(), glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(mesh.vertices[0].x, 0.09f, 1e-5f) << "0.1 local units from the point: k is 0.9";
    EXPECT_EQ(mesh.vertices[1], glm::vec3(0, 0, 1)) << "4 m away in the world, 1.9 local units";
}

TEST(TruckDent, RepeatedDentsStopAtTheLimitOrGoOnWithoutOne) {
    struct Case {
        float limit;
        int ticks;
    };
    // A limit of zero and a negative one both mean no limit.
    for (Case c : {Case{0.35f, 200}, Case{0.0f, 200}, Case{-1.0f, 200}}) {
        SCOPED_TRACE(c.limit);
        TruckWorld w;
        ASSERT_TRUE(w.make(1));
        w.truck->dentLimit = c.limit;
        const gh::Transform& z = w.zombie(w.truck->transform().right() * 1.5f);
        float previous = 0.0f;
        for (int i = 0; i < c.ticks; ++i) {
            w.attack(z);
            const float depth = w.truck->deepestDent();
            if (c.limit > 0.0f) {
                EXPECT_LE(depth, c.limit + 1e-5f) << "tick " << i;
            } else {
                // Without a limit the deepest dent should grow or hold, but it may slip back by up
                // to 0.01 in one tick.
                EXPECT_GE(depth, previous - 0.01f) << "tick " << i;
            }
            previous = depth;
        }
        if (c.limit > 0.0f) {
            EXPECT_NEAR(previous, c.limit, 1e-4f) << "held at the limit";
        } else {
            // Without one, vertices go on in until they leave the radius.
            EXPECT_GT(previous, 0.5f) << "pushed on past the shipped limit";
        }
    }
}

// Ten attacks a second for a minute from one side: the dented face stays on its side of the
// body and faces out, on every truck.
TEST(TruckDent, AMinuteOfAttacksDentsButDoesNotTurnTheBodyInsideOut) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        TruckWorld w;
        ASSERT_TRUE(w.make(n));
        const gh::Transform& z = w.zombie(w.truck->transform().right() * 1.5f);
        for (int i = 0; i < 600; ++i) w.attack(z);
        // The body must really be dented deeply, or the checks on the face below would pass on an
        // untouched mesh.
        EXPECT_GT(w.truck->deepestDent(), 0.5f * w.truck->dentLimit);
        const gh::Mesh& mesh = *w.body().mesh;
        float side = 0.0f;
        for (const glm::vec3& r : w.body().restVertices) side = std::max(side, r.x);
        int facingOut = 0, onFace = 0;
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const glm::vec3 rest = w.body().restVertices[i];
            // The face is picked by rest positions, as the dented ones have moved: vertices within
            // 0.0001 of the outermost right side, and near the middle in height and length.
            if (rest.x < side - 1e-4f || std::abs(rest.y) > 0.3f || std::abs(rest.z) > 1.5f) continue;
            ++onFace;
            EXPECT_GT(mesh.vertices[i].x, 0.0f) << "vertex " << i;
            facingOut += mesh.normals[i].x > 0.0f;
        }
        ASSERT_GT(onFace, 0);
        // More than nine tenths must face out, in whole numbers: of 50 vertices at least 46, since
        // 50 * 9 / 10 is 45.
        EXPECT_GT(facingOut, onFace * 9 / 10);
    }
}

// The body's dents go through its index of rest vertices; a copy of the rest vertices takes the
// whole pass instead. Both must give the same body to the bit, also after a repair behind the
// index's back and with no limit, where vertices stray further every tick.
TEST(TruckDent, DentsThroughTheRestIndexMatchAWholePassToTheBit) {
    struct Case {
        const char* name;
        float limit;
        bool repairHalfway;
    };
    const Case cases[] = {
        {"shipped limit", 0.35f, false},
        {"no limit", 0.0f, false},
        {"repaired halfway", 0.35f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TruckWorld indexed, whole;
        ASSERT_TRUE(indexed.make(1));
        ASSERT_TRUE(whole.make(1));
        // Scatter draws random numbers, so both worlds need the same seed, and both ways must draw
        // in the same order for the bodies to match.
        indexed.e.random().reseed(7);
        whole.e.random().reseed(7);
        // The copy holds equal values but is a different vector from the body's own, and that is
        // what sends the second world through the whole pass.
        const std::vector<glm::vec3> restCopy = whole.body().restVertices;
        const glm::vec3 points[] = {{1.5f, 2, 0}, {1.5f, 2, 0.4f}, {-1.4f, 1.8f, -1}, {0, 2.5f, 2.6f}};
        for (int tick = 0; tick < 80; ++tick) {
            if (c.repairHalfway && tick == 40) {
                indexed.vehicle->repairNow();
                whole.vehicle->repairNow();
            }
            // One point serves both worlds. Its height is halved, so the first one lies 1.5 to the
            // side and 1 up from the truck's position. Four points and three push strengths take
            // turns, so a pairing comes back only after 12 ticks.
            const glm::vec3 p = indexed.truck->transform().position() + points[tick % 4] * glm::vec3(1, 0.5f, 1);
            for (TruckWorld* w : {&indexed, &whole}) {
                w->truck->dentLimit = c.limit;
                w->truck->dentVector = glm::vec3(-0.02f, 0.0f, 0.01f) * float(1 + tick % 3);
            }
            indexed.truck->DeformMeshNew(*indexed.body().mesh, indexed.body().restVertices, p, 1.0f,
                                         indexed.body().part->transform(), glm::quat(1, 0, 0, 0));
            whole.truck->DeformMeshNew(*whole.body().mesh, restCopy, p, 1.0f, whole.body().part->transform(),
                                       glm::quat(1, 0, 0, 0));
        }
        const gh::Mesh& a = *indexed.body().mesh;
        const gh::Mesh& b = *whole.body().mesh;
        // Two bodies that were never dented would also be equal, so a good number of vertices must
        // have moved.
        EXPECT_GT(indexed.movedVertices(), 100);
        EXPECT_EQ(a.vertices, b.vertices);
        EXPECT_EQ(a.normals, b.normals);
        EXPECT_EQ(a.bounds().min, b.bounds().min);
        EXPECT_EQ(a.bounds().max, b.bounds().max);
        // Agreeing with each other is not enough, as both could hold the same stale normals or
        // bounds; a full recompute on a copy settles that.
        gh::Mesh fresh = a;
        fresh.recomputeNormals();
        fresh.recomputeBounds();
        EXPECT_EQ(a.normals, fresh.normals);
        EXPECT_EQ(a.bounds().min, fresh.bounds().min);
        EXPECT_EQ(a.bounds().max, fresh.bounds().max);
    }
}
