#pragma once
// A help page's words that teach controls ("Hold GAS to speed up"): on a desktop the key and the
// pad button bound to each control follow them, read from the player's control map so a remapped
// key shows as remapped; on a touch screen the words stand as they were built.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace gh {
class ControlMap;
}

class ControlHint : public gh::Component {
    GH_COMPONENT(ControlHint)
public:
    // The controls the page teaches, by their number in the control map (0 throttle, 1 brake,
    // 2 steer left, 3 steer right, 4 handbrake, 5 nitro and the booster, 6 camera, 7 pause).
    std::vector<int> controls;

    // The touch-screen words with a line for each control on a desktop.
    static std::string desktopText(const std::string& words, const std::vector<int>& controls,
                                   const gh::ControlMap& map);

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void onEnable() override;
    // A player who changes hands while the page is up sees it change with them.
    void update() override;

private:
    void show();
    bool touch() const;

    std::string words_;  // as the scene built them: the touch-screen text
    bool shownForTouch_ = false;
};
