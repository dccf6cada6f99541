#pragma once
// One running tween: what it moves, its timing, and its calls. Owned by Tweens.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCall.h"
#include "platform/tween/TweenPath.h"

namespace gh {

enum class TweenSpace { World, Local };
enum class TweenAxis { X, Y, Z };
enum class TweenKind { Move, Scale, RotateEuler, RotateQuat, RotateBy, Value, Path };

// Seconds from a caller or scene data as ticks; bad timing reads as none, with a warning naming obj.
int64_t tweenTicks(GameObject& obj, float seconds, const char* what);
// The rotation whose forward (-Z) points along the unit direction dir, up kept to +Y.
glm::quat facingRotation(const glm::vec3& dir);

struct Tween {
    // Reads the start values not fixed at creation from the object.
    void begin();
    // Puts the object at eased share k of the way; returns what an update call is given.
    float apply(float k);
    // Ready for reuse by another tween; keeps the path's storage.
    void reset();

    uint32_t generation = 0;
    bool live = false;
    TweenKind kind = TweenKind::Value;
    TweenSpace space = TweenSpace::World;
    int axis = -1;  // a single axis of a move, or -1 for all three
    Ref<GameObject> object;

    Ease curve = Ease::Linear;
    int64_t delayTicks = 0;
    int64_t durationTicks = 0;
    int64_t elapsedTicks = 0;
    int passes = 1;  // < 0: without end
    int passesDone = 0;
    bool pingPong = false;
    bool reversed = false;  // the current pass runs from the end back to the start
    bool paused = false;
    bool started = false;
    bool captured = false;  // start values read; a delay reads them again when it ends
    bool unscaled = false;
    bool fromFixed = false;  // from was given at creation (move-from, scale-from)
    bool orientToPath = false;

    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 rotationAxis{0.0f, 1.0f, 0.0f};
    float degrees = 0.0f;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    TweenPath path;

    TweenCall onUpdate;
    TweenCall onComplete;
};

}  // namespace gh
