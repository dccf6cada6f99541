#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world-space views.
// Forward is -Z, up is +Y, right is +X.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gh {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    // Euler angles in degrees (pitch about X, yaw about Y, roll about Z).
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Turns about an axis given in local space.
    void rotate(const glm::vec3& localAxis, float degrees);
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Transform* child(int i) const { return children_[size_t(i)]; }
    // Re-parents; by default the world pose stays where it is.
    void setParent(Transform* parent, bool keepWorldPose = true);
    // A descendant by a path of names ("Panel/Title"), active or not.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

private:
    // The matrices below are asked for many times a frame and change rarely; each is kept with
    // what it was made from and made again, by the same arithmetic, once that differs. The world
    // rotation and position are kept with the world matrix, so reading them walks no products.
    const glm::mat4& cachedLocal() const;
    const glm::mat4& world() const;
    const glm::mat4& worldInverse() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    struct LocalPose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    mutable LocalPose madeFrom_{};
    mutable glm::mat4 local_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldPosition_{0.0f};
    // Stamps: each world matrix made gets a new one, so a child sees when its parent's changed.
    mutable uint64_t worldStamp_ = 0;
    mutable uint64_t parentStamp_ = 0;
    mutable uint64_t inverseStamp_ = 0;
    mutable bool localMade_ = false;
};

glm::quat eulerDegrees(const glm::vec3& degrees);

}  // namespace gh
