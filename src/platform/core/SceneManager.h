#pragma once
// The build list and scene load requests; loads happen between frames.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gh {

class Engine;
class Log;

class SceneManager {
public:
    // Builds the named scene's objects (inside a creation batch); false with a message on bad data.
    using Loader = std::function<bool(Engine&, const std::string& scene, std::string& error)>;

    explicit SceneManager(Log& log) : log_(log) {}
    void setBuildList(std::vector<std::string> scenes) { build_ = std::move(scenes); }
    const std::vector<std::string>& buildList() const { return build_; }
    void setLoader(Loader loader) { loader_ = std::move(loader); }
    const Loader& loader() const { return loader_; }

    // Requests a load after the current frame; false (and an error line) for an unknown scene.
    bool load(const std::string& name);
    bool load(int buildIndex);
    const std::string& activeScene() const { return active_; }
    int activeBuildIndex() const;

    // Engine internals.
    std::optional<std::string> takePending();
    void setActive(std::string name) { active_ = std::move(name); }

private:
    Log& log_;
    std::vector<std::string> build_;
    Loader loader_;
    std::string active_;
    std::optional<std::string> pending_;
};

}  // namespace gh
