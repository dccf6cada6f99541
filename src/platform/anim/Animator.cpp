/*
 * Stores integers by name and looks up the pose for one of them on demand. Nothing is cached: pose
 * reads the parameter and searches the table at each call, so a setInteger shows at once. In both
 * lists the first match wins over later duplicates.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Reflect.h"

namespace gh {

void AnimInteger::reflect(Reflect& r) {
    r.field("name", name);
    r.field("value", value);
}

void AnimPose::reflect(Reflect& r) {
    r.field("value", value);
    r.field("pose", pose);
}

void Animator::reflect(Reflect& r) {
    r.field("integers", integers);
    r.field("poseParameter", poseParameter);
    r.field("poses", poses);
    r.field("defaultPose", defaultPose);
}

const AnimInteger* Animator::findInteger(std::string_view name) const {
    for (const AnimInteger& i : integers)
        if (i.name == name) return &i;
    return nullptr;
}

void Animator::setInteger(std::string_view name, int value) {
    for (AnimInteger& i : integers)
        if (i.name == name) {
            i.value = value;
            return;
        }
    integers.push_back({std::string(name), value});
}

int Animator::getInteger(std::string_view name) const {
    const AnimInteger* i = findInteger(name);
    return i ? i->value : 0;
}

bool Animator::hasParameter(std::string_view name) const { return findInteger(name) != nullptr; }

const std::string& Animator::pose() const {
    // A parameter never set reads as 0, so a table entry for 0 comes before defaultPose.
    const int v = getInteger(poseParameter);
    for (const AnimPose& p : poses)
        if (p.value == v) return p.pose;
    // Callers get a reference into this component, so they must not keep it across changes to the
    // poses.
    return defaultPose;
}

}  // namespace gh
