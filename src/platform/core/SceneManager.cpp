/*
 * Checks scene requests against the build list and holds at most one until takePending() collects
 * it. A later valid request replaces an earlier one; a refused request leaves it in place.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace gh {

bool SceneManager::load(const std::string& name) {
    if (std::find(build_.begin(), build_.end(), name) == build_.end()) {
        log_.error("unknown scene \"" + name + "\"");
        return false;
    }
    pending_ = name;
    return true;
}

bool SceneManager::load(int buildIndex) {
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (buildIndex < 0 || size_t(buildIndex) >= build_.size()) {
        log_.error("no scene at build position", buildIndex);
        return false;
    }
    pending_ = build_[size_t(buildIndex)];
    return true;
}

int SceneManager::activeBuildIndex() const {
    auto it = std::find(build_.begin(), build_.end(), active_);
    return it == build_.end() ? -1 : int(it - build_.begin());
}

// Reading also clears the request, so each is handed out once.
std::optional<std::string> SceneManager::takePending() { return std::exchange(pending_, std::nullopt); }

}  // namespace gh
