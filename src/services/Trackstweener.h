#pragma once
// A panel's entry animation: each time it is enabled, its listed elements fly in from above,
// the left, below and the right, or grow from nothing, one after another. It runs on unscaled
// time, so panels that freeze the game still animate.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

class Trackstweener : public gh::Component {
    GH_COMPONENT(Trackstweener)
public:
    static constexpr float MoveSeconds = 0.8f;
    static constexpr float ScaleSeconds = 0.5f;
    static constexpr float Stagger = 0.1f;
    static constexpr float LeftExtra = 1500.0f;
    static constexpr float RightDistance = 2500.0f;

    std::vector<gh::Ref<gh::GameObject>> movefrom_obj;   // from above
    std::vector<gh::Ref<gh::GameObject>> fromLeft_obj;
    std::vector<gh::Ref<gh::GameObject>> scalefrom_obj;  // grow from nothing
    std::vector<gh::Ref<gh::GameObject>> fromRight_obj;
    std::vector<gh::Ref<gh::GameObject>> fromDown_obj;
    float scaleDelayvalue = 0.2f;

    void reflect(gh::Reflect& r) override;
    void onEnable() override;

private:
    enum class From { Above, Left, Below, Right };
    // An element on its way in, and where it belongs.
    struct Entry {
        gh::Ref<gh::GameObject> obj;
        gh::TweenHandle tween;
        glm::vec3 position;
        glm::vec3 scale;
    };

    void landUnfinished();
    void moveIn(const std::vector<gh::Ref<gh::GameObject>>& group, const char* name, From from, float firstDelay,
                bool needsAll);
    void growIn();
    void missing(const char* group, size_t index) const;
    void remember(gh::GameObject& obj, const gh::TweenHandle& tween, const glm::vec3& position,
                  const glm::vec3& scale);

    int val = 1500;  // the vertical distance, and part of the left one
    std::vector<Entry> entries_;
};
