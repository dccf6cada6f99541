/*
 * Holds an object's pose as local position, rotation and scale, and works out its world pose,
 * matrices and scale only when they are read. Setters of local values mark what depends on them
 * stale down the subtree, and the getters remake a stale result, climbing through the parents as
 * far as needed. World setters convert their value into the parent's space and go through the
 * local ones. A child's world result is fresh only while the parent's world matrix is fresh too,
 * so code that changes a pose or a parent must mark it through localChanged() or worldChanged().
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/core/GameObject.h"

namespace gh {

glm::quat eulerDegrees(const glm::vec3& degrees) {
    // Yaw, then pitch, then roll, so a yaw-only rotation reads back unchanged.
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts on a vector first, so roll happens in the object's own frame and
    // yaw about the parent's Y. With (0, 90, 0) only yaw is left, and forward -Z turns to -X.
    // toEulerDegrees() must split in the same order, or angles would not survive a round trip.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

static glm::vec3 toEulerDegrees(const glm::quat& q) {
    float yaw, pitch, roll;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), yaw, pitch, roll);
    return glm::degrees(glm::vec3(pitch, yaw, roll));
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

// Compared as bytes: writing back the pose already held (a body at rest, a part put back in
// place each frame) leaves the matrices made, and -0 against 0 still counts as a change.
template <class T>
static bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    if (sameBits(localPosition_, p)) return;
    localPosition_ = p;
    localChanged();
}

void Transform::setLocalRotation(const glm::quat& q) {
    if (sameBits(localRotation_, q)) return;
    localRotation_ = q;
    localChanged();
}

void Transform::setLocalScale(const glm::vec3& s) {
    if (sameBits(localScale_, s)) return;
    localScale_ = s;
    localChanged();
}

void Transform::localChanged() {
    // A move of the parent goes to worldChanged() directly, so local_ is remade only when the
    // object's own values change.
    localStale_ = true;
    worldChanged();
}

void Transform::worldChanged() {
    // The pose can be fresh while the world matrix is stale, so it is marked before the early
    // return.
    poseStale_ = true;
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* c : children_) c->worldChanged();
}

void Transform::makeWorld() const {
    if (localStale_) {
        local_ = localMatrix();
        localStale_ = false;
    }
    world_ = parent_ ? parent_->world() * local_ : local_;
    worldStale_ = false;
    inverseStale_ = true;
    scaleStale_ = true;
}

// Only under a parent: a root's pose is its local one.
void Transform::makePose() const {
    worldPosition_ = glm::vec3(parent_->world() * glm::vec4(localPosition_, 1.0f));
    worldRotation_ = parent_->rotation() * localRotation_;
    poseStale_ = false;
    scaleStale_ = true;
}

const glm::mat4& Transform::world() const {
    if (worldStale_) makeWorld();
    return world_;
}

const glm::mat4& Transform::worldInverse() const {
    // Asked for first: world() may remake the matrix, and that sets inverseStale_.
    const glm::mat4& w = world();
    if (inverseStale_) {
        inverse_ = glm::inverse(w);
        inverseStale_ = false;
    }
    return inverse_;
}

glm::mat4 Transform::localToWorld() const { return world(); }

glm::mat4 Transform::worldToLocal() const { return worldInverse(); }

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    if (poseStale_) makePose();
    return worldPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
    setLocalPosition(parent_ ? glm::vec3(parent_->worldInverse() * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (poseStale_) makePose();
    return worldRotation_;
}

void Transform::setRotation(const glm::quat& world) {
    setLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world);
}

glm::vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    // Both are read before scaleStale_ is tested, since either one can raise it.
    const glm::quat& turned = rotation();
    const glm::mat4& placed = world();
    if (scaleStale_) {
        // The world matrix seen in the object's own axes, so a rotated child under a stretched
        // parent gets the stretch along the axis it really lies on (exact while nothing is sheared).
        const glm::mat3 own = glm::mat3_cast(glm::inverse(turned)) * glm::mat3(placed);
        worldScale_ = {own[0][0], own[1][1], own[2][2]};
        scaleStale_ = false;
    }
    return worldScale_;
}

glm::vec3 Transform::eulerAngles() const { return toEulerDegrees(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerDegrees(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return toEulerDegrees(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(eulerDegrees(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, -1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::rotate(const glm::vec3& localAxis, float degrees) {
    setLocalRotation(glm::normalize(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(localAxis))));
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // A position of (0, 0, -1) turned 90 degrees about Y through the origin lands on (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(glm::normalize(q * rotation()));
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // Closer than about a millionth of a unit there is no direction to normalize, and the rotation
    // is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    // Within about 0.8 degrees of worldUp or its opposite, the two no longer span a plane to build
    // the axes from, so +Z stands in.
    glm::vec3 up = std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
    setRotation(glm::quatLookAtRH(dir, up));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    // A transform under itself or its own descendant would make a loop that the walks up the
    // parents never leave.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    glm::vec3 pos = position();
    glm::quat rot = rotation();
    glm::vec3 scale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    // Marked here because the setters below do nothing when the fitted values match the old ones,
    // and do not run at all without keepWorldPose.
    worldChanged();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        setPosition(pos);
        setRotation(rot);
        // What the new parent makes of a unit scale along each of our axes; a mirrored (negative)
        // one divides like any other, a flattened (zero) one keeps that axis's local scale.
        const glm::vec3 before = localScale_;
        // Measured after the rotation is set, as a stretched parent scales a turned object
        // differently. A world scale of 3 under a parent scaled by 2 measures 2 and is fitted to
        // 1.5.
        setLocalScale(glm::vec3(1.0f));
        const glm::vec3 unit = lossyScale();
        glm::vec3 fitted;
        for (int i = 0; i < 3; ++i) fitted[i] = std::abs(unit[i]) > 1e-6f ? scale[i] / unit[i] : before[i];
        setLocalScale(fitted);
    }
    owner_.hierarchyChanged();
}

// Takes the first child of each name and does not go back to try a namesake. An empty path gives
// this transform itself, and "Panel/" gives Panel, since nothing is left after the slash.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_.name == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace gh
