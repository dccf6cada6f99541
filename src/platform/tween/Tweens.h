#pragma once
// The tweening service: moves, scales, turns and values eased over time, advanced once per
// frame after scheduled calls. A tween ends with its object and never calls into a removed one;
// it keeps running while its object is inactive, so a hidden element still lands in place.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "platform/core/Service.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace gh {

class Tweens : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Tweens;
    static constexpr Ease DefaultEase = Ease::Linear;
    static constexpr int Forever = -1;

    Tweens();

    // Start values are read when the tween is made, or when its delay ends if it has one.
    TweenHandle move(GameObject& obj, const glm::vec3& to, float duration, TweenSpace space = TweenSpace::World);
    // One axis only; the other two are left as they are each step.
    TweenHandle moveAxis(GameObject& obj, TweenAxis axis, float to, float duration,
                         TweenSpace space = TweenSpace::World);
    // Puts the object at from at once and brings it back to where it is now.
    TweenHandle moveFrom(GameObject& obj, const glm::vec3& from, float duration,
                         TweenSpace space = TweenSpace::World);
    TweenHandle scale(GameObject& obj, const glm::vec3& to, float duration);
    // Sets the local scale to from at once and grows it back to what it is now.
    TweenHandle scaleFrom(GameObject& obj, const glm::vec3& from, float duration);
    // To Euler angles in degrees, each angle turning the short way round.
    TweenHandle rotateTo(GameObject& obj, const glm::vec3& eulerDegrees, float duration,
                         TweenSpace space = TweenSpace::World);
    TweenHandle rotateTo(GameObject& obj, const glm::quat& to, float duration, TweenSpace space = TweenSpace::World);
    // Turns through the given degrees (any amount) about a world axis or the object's own axis.
    TweenHandle rotateBy(GameObject& obj, const glm::vec3& axis, float degrees, float duration,
                         TweenSpace space = TweenSpace::World);
    // A number from a to b, handed to the update call; the last update gives b exactly.
    TweenHandle value(GameObject& obj, float from, float to, float duration);
    // Through every point in order, starting at the first, at an even speed.
    TweenHandle path(GameObject& obj, std::span<const glm::vec3> points, float duration,
                     TweenSpace space = TweenSpace::World);

    // One step of turning obj towards target over this frame's scaled time; called every frame.
    // smoothTime is how slowly it closes in: after that long, about two thirds of the turn is done.
    void lookUpdate(GameObject& obj, const glm::vec3& target, float smoothTime,
                    TweenSpace space = TweenSpace::World);

    bool running(TweenId id) const;
    bool isTweening(const GameObject& obj) const;
    // Ends without the completion call.
    void cancel(TweenId id);
    void cancel(const GameObject& obj);
    // A paused tween keeps its place and makes no calls until resumed.
    void setPaused(const GameObject& obj, bool paused);

    void stepTweens(Engine& engine, float dt) override;
    // Moves every tween on by these ticks; tweens made during the step start next time.
    void advance(int64_t scaledTicks, int64_t unscaledTicks);

private:
    friend class TweenHandle;

    Tween* find(TweenId id);
    const Tween* find(TweenId id) const;
    Tween& create(TweenKind kind, GameObject& obj, float duration, TweenId& id);
    // Reads the start values now, so a tween made after a reset starts from the reset.
    TweenHandle launch(TweenId id);
    void end(uint32_t slot);
    // Moves one tween's clock on and gives its eased share k; false while its delay runs.
    bool advanceOne(Tween& t, int64_t ticks, float& k, bool& finished);
    void stepOne(uint32_t slot, int64_t scaledTicks, int64_t unscaledTicks);

    std::vector<Tween> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> order_;  // live slots in creation order, so a later tween wins
};

}  // namespace gh
