#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world-space views.
// Forward is -Z, up is +Y, right is +X.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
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

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s);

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
    // The matrices below are asked for many times a frame and change rarely: each is made again
    // only after a pose it comes from was set. The world rotation and position are kept apart
    // from the world matrix: an agent moved, read and turned within a step makes no matrix for
    // the read.
    const glm::mat4& world() const;
    const glm::mat4& worldInverse() const;
    void makeWorld() const;
    void makePose() const;
    void localChanged();
    // A stale world matrix makes every pose below it stale, so marking stops at one already stale.
    void worldChanged();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    mutable glm::mat4 local_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable bool localStale_ = true;
    mutable bool worldStale_ = true;
    mutable bool poseStale_ = true;
    mutable bool inverseStale_ = true;
    mutable bool scaleStale_ = true;
};

glm::quat eulerDegrees(const glm::vec3& degrees);

}  // namespace gh
