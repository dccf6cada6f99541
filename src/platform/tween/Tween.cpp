/*
 * Captures where a tween starts on its object and writes the blended result back for a given eased
 * share. begin() must run before apply(), which works from the stored start rather than from the
 * last step's result, so rounding does not build up. Both choose world or local transform calls by
 * the tween's space. The helpers turn seconds into usable ticks and a direction into a rotation.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>

#include "platform/core/Engine.h"

namespace gh {

namespace {

// The turn from a to b the short way round, in degrees within [-180, 180).
float shortestTurn(float a, float b) {
    float d = std::fmod(b - a + 180.0f, 360.0f);
    // fmod keeps the sign of its first operand. From 350 to 10 it gives -160, which becomes 200
    // here, and the result is a turn of 20 rather than -340.
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

}  // namespace

int64_t tweenTicks(GameObject& obj, float seconds, const char* what) {
    // NaN, infinite and negative times all fail this test and become 0 ticks, so timing code can
    // count on a non-negative duration.
    if (std::isfinite(seconds) && seconds >= 0.0f) return Time::toTicks(seconds);
    obj.engine().log().warning("tween " + std::string(what) + " " + toLogText(seconds) + " on " + obj.name +
                               ": using 0");
    return 0;
}

glm::quat facingRotation(const glm::vec3& dir) {
    // Looking almost straight up or down, +Y would be parallel to dir and give no sideways axis,
    // so +Z stands in as up.
    const glm::vec3 up = std::abs(dir.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtRH(dir, up);
}

void Tween::begin() {
    Transform& t = object->transform();
    const bool world = space == TweenSpace::World;
    switch (kind) {
        case TweenKind::Move:
            if (!fromFixed) from = world ? t.position() : t.localPosition();
            break;
        case TweenKind::Scale:
            if (!fromFixed) from = t.localScale();
            break;
        case TweenKind::RotateEuler:
            from = world ? t.eulerAngles() : t.localEulerAngles();
            // The target becomes start plus short turn, so it may leave the usual range: 350 to 10
            // is stored as 370. Running begin() again is harmless, as the new target is the same
            // angle modulo 360.
            for (int i = 0; i < 3; ++i) to[i] = from[i] + shortestTurn(from[i], to[i]);
            break;
        case TweenKind::RotateQuat:
        case TweenKind::RotateBy:
            fromRotation = world ? t.rotation() : t.localRotation();
            break;
        case TweenKind::Value:
        case TweenKind::Path:
            break;
    }
}

float Tween::apply(float k) {
    Transform& t = object->transform();
    const bool world = space == TweenSpace::World;
    switch (kind) {
        case TweenKind::Move: {
            glm::vec3 p = glm::mix(from, to, k);
            // The other two axes are read afresh each step, so another tween or script can drive
            // them meanwhile.
            if (axis >= 0) {
                glm::vec3 now = world ? t.position() : t.localPosition();
                now[axis] = p[axis];
                p = now;
            }
            world ? t.setPosition(p) : t.setLocalPosition(p);
            break;
        }
        case TweenKind::Scale:
            t.setLocalScale(glm::mix(from, to, k));
            break;
        case TweenKind::RotateEuler:
            world ? t.setEulerAngles(glm::mix(from, to, k)) : t.setLocalEulerAngles(glm::mix(from, to, k));
            break;
        case TweenKind::RotateQuat: {
            const glm::quat q = glm::normalize(glm::slerp(fromRotation, toRotation, k));
            world ? t.setRotation(q) : t.setLocalRotation(q);
            break;
        }
        case TweenKind::RotateBy: {
            // The angle is scaled before the quaternion is built. Slerping to an end rotation
            // would lose whole turns: 720 degrees ends where it began.
            const glm::quat turn = glm::angleAxis(glm::radians(degrees * k), rotationAxis);
            // A world axis turns the object from outside; a local one about its own axes.
            world ? t.setRotation(glm::normalize(turn * fromRotation))
                  : t.setLocalRotation(glm::normalize(fromRotation * turn));
            break;
        }
        case TweenKind::Value:
            // Weighted this way, the ends come out exactly.
            return fromValue * (1.0f - k) + toValue * k;
        case TweenKind::Path: {
            const glm::vec3 p = path.at(k);
            world ? t.setPosition(p) : t.setLocalPosition(p);
            if (orientToPath) {
                const glm::vec3 dir = path.direction(k) * (reversed ? -1.0f : 1.0f);
                // A zero direction keeps the present rotation, since facingRotation needs a unit
                // vector.
                if (glm::dot(dir, dir) > 0.0f) world ? t.setRotation(facingRotation(dir)) : t.setLocalRotation(facingRotation(dir));
            }
            break;
        }
    }
    return k;
}

void Tween::reset() {
    TweenPath keep = std::move(path);
    // The generation outlives the reset so that ids given out for the slot's earlier tweens can
    // still be told apart.
    const uint32_t gen = generation;
    *this = Tween{};
    generation = gen;
    path = std::move(keep);
}

}  // namespace gh
