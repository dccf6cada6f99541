#pragma once
// The walkable ground of one build input, rasterised and with its obstacles cut, before it is
// worn back from the edges by an agent's radius: meshes for agents of other sizes start from it
// instead of rasterising the level again.
#include <memory>
#include <string>

#include "platform/nav/NavBuildInput.h"
#include "platform/nav/NavSettings.h"

struct rcCompactHeightfield;
struct rcConfig;

namespace gh {

class NavGround {
public:
    // Null with `error` set when the input yields no ground (nothing walkable, too big...).
    static std::unique_ptr<NavGround> build(const NavBuildInput& input, const NavSettings& settings,
                                            std::string& error);
    ~NavGround();
    NavGround(const NavGround&) = delete;
    NavGround& operator=(const NavGround&) = delete;

    // Built from the same input with the settings that shape the ground (all but the radius).
    bool suits(const NavBuildInput& input, const NavSettings& settings) const;
    // The build's cell sizes, bounds and the agent heights and climb it was built for.
    void config(rcConfig& cfg) const;
    // A copy to erode and build on; null when out of memory.
    rcCompactHeightfield* copyHeightfield() const;

private:
    NavGround(const NavBuildInput& input, const NavSettings& settings, rcCompactHeightfield* chf);

    NavBuildInput input_;
    NavSettings settings_;
    rcCompactHeightfield* chf_;
};

}  // namespace gh
