#pragma once
// Integer parameters by name, and the model's table that turns one of them into the pose to show.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace gh {

class Reflect;

struct AnimInteger {
    std::string name;
    int value = 0;
    void reflect(Reflect& r);
};

// The pose the model shows while the pose parameter holds `value`.
struct AnimPose {
    int value = 0;
    std::string pose;
    void reflect(Reflect& r);
};

class Animator : public Component {
    GH_COMPONENT(Animator)
public:
    // Parameters with their starting values; setInteger adds ones not listed.
    std::vector<AnimInteger> integers;
    std::string poseParameter = "Anim";
    std::vector<AnimPose> poses;
    // Shown for a value the table does not list.
    std::string defaultPose;

    void setInteger(std::string_view name, int value);
    // 0 for a parameter never set.
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    // What the renderer shows now.
    const std::string& pose() const;
    // Whether the figure is chasing something, which hurries its walk. For drawing only: it is
    // neither saved in scenes nor read by the game.
    void setChasing(bool chasing) { chasing_ = chasing; }
    bool chasing() const { return chasing_; }

    void reflect(Reflect& r) override;

private:
    const AnimInteger* findInteger(std::string_view name) const;
    bool chasing_ = false;
};

}  // namespace gh
