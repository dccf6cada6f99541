/*
 * Turns the drawn primitives of a scene, or of one object, into a flat list of parts, each with a
 * matrix into its unit shape's space. The two factories pick the objects, addDrawing finds their
 * primitives and add stores them; blocks and apart then work from that list alone. The matrices
 * are taken when the list is built, so later movement is not followed. Parts point to their
 * owners, so the objects must outlive the list.
 */
#include "support/DrawnScenery.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPose.h"
#include "truck/waypointscript.h"

namespace gh::test {

namespace {

// Zombies (agents and their bodies), trucks and flyers move; the rest stands where it was put.
bool moves(const GameObject& obj) {
    // Starts at the object itself and climbs to the root, so a child without a body of its own
    // still counts as moving when something above it does.
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (o.getComponent<RigidBody>() || o.getComponent<NavMeshAgent>() || o.getComponent<waypointscript>())
            return true;
    }
    return false;
}

// Whether a point of the unit shape's space (centred on the origin, size 1) is inside it.
bool inside(PrimitiveShape shape, const glm::vec3& p) {
    // Squared distance from the y axis, compared with 0.25, the square of the unit radius 0.5,
    // which saves a square root.
    const float flat = p.x * p.x + p.z * p.z;
    switch (shape) {
        case PrimitiveShape::Box:
        case PrimitiveShape::RoundedBox: return true;  // the segment was already cut to the box
        case PrimitiveShape::Sphere: return glm::dot(p, p) <= 0.25f;
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Capsule:
        case PrimitiveShape::Tyre:
        case PrimitiveShape::Rim: return flat <= 0.25f;
        case PrimitiveShape::Cone: {
            // The radius shrinks evenly from 0.5 at the base, y = -0.5, to 0 at the tip, y = 0.5;
            // half-way up, at y = 0, it is 0.25.
            const float r = 0.5f * (0.5f - p.y);
            return flat <= r * r;
        }
        // Solid below the slope that climbs from the bottom edge at z = -0.5 to the top edge at z
        // = 0.5.
        case PrimitiveShape::Wedge: return p.y <= p.z;
        // Does not decide anything for blocks, which deals with planes before it samples.
        case PrimitiveShape::Plane: return true;
        case PrimitiveShape::Arch: {  // a half ring in (y, 2z) from the bottom face, 0.8 to 1 across
            // At z = 0, a point at y = 0.4 has a rise of 0.9 and r2 of 0.81, inside the ring; at y
            // = 0, r2 is 0.25, in the opening.
            const float rise = p.y + 0.5f, deep = 2.0f * p.z, r2 = rise * rise + deep * deep;
            return r2 >= 0.64f && r2 <= 1.0f;
        }
    }
    return false;
}

// Cuts the segment a..b to the unit box; false when it misses the box.
bool clipToUnitBox(const glm::vec3& a, const glm::vec3& b, float& t0, float& t1) {
    t0 = 0.0f;
    t1 = 1.0f;
    const glm::vec3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to this pair of faces would divide by nearly zero. It either misses
        // the box outright or is not limited by this axis.
        if (std::abs(d[axis]) < 1e-9f) {
            if (std::abs(a[axis]) > 0.5f) return false;
            continue;
        }
        // Where the segment meets the two faces, as fractions of its length: from -2 to 2 along an
        // axis it is inside from 1.5 / 4 = 0.375 to 2.5 / 4 = 0.625. The swap below handles a
        // segment running the other way.
        float lo = (-0.5f - a[axis]) / d[axis], hi = (0.5f - a[axis]) / d[axis];
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        if (t0 > t1) return false;
    }
    return true;
}

float segmentDistance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    const float len2 = glm::dot(d, d);
    // The clamp keeps the nearest point between the ends; a segment of no length is treated as the
    // point a.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + d * t));
}

}  // namespace

DrawnScenery DrawnScenery::scenery(Engine& engine) {
    DrawnScenery d;
    for (const auto& holder : engine.objects())
        if (holder->activeInHierarchy() && !moves(*holder)) d.addDrawing(*holder);
    return d;
}

DrawnScenery DrawnScenery::of(const GameObject& root) {
    DrawnScenery d;
    std::vector<const Transform*> open{&root.transform()};
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        // Skipped before its children are pushed, so the whole branch below an inactive object is
        // left out.
        if (!t->gameObject().activeInHierarchy()) continue;
        d.addDrawing(t->gameObject());
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
    return d;
}

void DrawnScenery::addDrawing(const GameObject& obj) {
    const glm::mat4 world = obj.transform().localToWorld();
    // An object may carry both a model and a mesh renderer, and then both are added. Model parts
    // are placed with a default PoseState, not with the model's current one.
    if (const auto* model = obj.getComponent<Model>(); model && model->enabled())
        for (const ModelPart& part : model->parts) add(obj, part.shape, world * ModelPose::part(part, PoseState{}));
    if (const auto* mesh = obj.getComponent<MeshRenderer>(); mesh && mesh->enabled())
        add(obj, mesh->shape, world * glm::scale(glm::mat4(1.0f), mesh->size));
}

void DrawnScenery::add(const GameObject& owner, PrimitiveShape shape, const glm::mat4& partToWorld) {
    const glm::vec3 centre(partToWorld[3]);
    // Half the sum of the three side lengths is at least half the diagonal, so the sphere holds
    // the whole box. A part of 2 by 1 by 2 gets 2.5, where its corners are 1.5 away.
    const float radius = 0.5f * (glm::length(glm::vec3(partToWorld[0])) + glm::length(glm::vec3(partToWorld[1])) +
                                 glm::length(glm::vec3(partToWorld[2])));
    parts_.push_back({&owner, shape, glm::inverse(partToWorld), centre, radius});
}

std::string DrawnScenery::apart(float gap) const {
    std::vector<glm::vec3> low, high;
    for (const Part& part : parts_) {
        const glm::mat4 toWorld = glm::inverse(part.toUnit);
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 unit(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
            const glm::vec3 p(toWorld * glm::vec4(unit, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Each box grows by half the gap, so two boxes exactly the gap apart just touch. With a
        // gap of 0.1, boxes ending at 1.0 and starting at 1.08 become 1.05 and 1.03, and join.
        low.push_back(lo - gap * 0.5f);
        high.push_back(hi + gap * 0.5f);
    }
    // Every part starts as its own group; overlapping boxes merge their groups, so parts can be
    // joined through a chain of others.
    std::vector<size_t> group(parts_.size());
    for (size_t i = 0; i < group.size(); ++i) group[i] = i;
    auto root = [&](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (size_t i = 0; i < parts_.size(); ++i)
        for (size_t j = i + 1; j < parts_.size(); ++j)
            if (glm::all(glm::lessThanEqual(low[i], high[j])) && glm::all(glm::lessThanEqual(low[j], high[i])))
                group[root(i)] = root(j);
    std::vector<int> size(parts_.size(), 0);
    for (size_t i = 0; i < parts_.size(); ++i) ++size[root(i)];
    // Largest by number of parts, not by volume; on a tie the lowest root index wins. With no
    // parts the loops do nothing and the result is empty.
    const size_t largest = size_t(std::max_element(size.begin(), size.end()) - size.begin());
    std::string out;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (root(i) == largest) continue;
        const glm::vec3& c = parts_[i].centre;
        out += parts_[i].owner->name + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " +
               std::to_string(c.z) + ") ";
    }
    return out;
}

// Returns the owner of the first hit in list order, which need not be the one nearest to from.
const GameObject* DrawnScenery::blocks(const glm::vec3& from, const glm::vec3& to) const {
    // The steps divide the stretch inside the part's box, not the whole segment: 2 m inside a box
    // is sampled every centimetre.
    constexpr int Steps = 200;
    for (const Part& part : parts_) {
        if (segmentDistance(part.centre, from, to) > part.radius) continue;
        const glm::vec3 a(part.toUnit * glm::vec4(from, 1.0f)), b(part.toUnit * glm::vec4(to, 1.0f));
        float t0 = 0.0f, t1 = 1.0f;
        if (part.shape == PrimitiveShape::Plane) {
            // A flat sheet: the segment crosses it inside its square.
            if ((a.y > 0.0f) == (b.y > 0.0f)) continue;
            // The signs differ, so the divisor cannot be zero. From y = 1 to y = -3 the crossing
            // lies at 1 / 4 of the way.
            const glm::vec3 at = a + (b - a) * (a.y / (a.y - b.y));
            if (std::abs(at.x) <= 0.5f && std::abs(at.z) <= 0.5f) return part.owner;
            continue;
        }
        if (!clipToUnitBox(a, b, t0, t1)) continue;
        for (int i = 0; i <= Steps; ++i) {
            const float t = t0 + (t1 - t0) * float(i) / float(Steps);
            if (inside(part.shape, a + (b - a) * t)) return part.owner;
        }
    }
    return nullptr;
}

}  // namespace gh::test
