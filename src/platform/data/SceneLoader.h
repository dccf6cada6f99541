#pragma once
// Builds scenes and prefabs from the JSON files under the assets folder, and reads the build list.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gh {

class Engine;
class GameObject;
struct SceneFile;

class SceneLoader {
public:
    explicit SceneLoader(std::string assetsDir);
    ~SceneLoader();

    // Builds the scene's objects into the engine's open creation batch. On bad data nothing is
    // kept and `error` names the file, the object and the field.
    bool loadScene(Engine& engine, const std::string& scene, std::string& error);
    // Builds a prefab's objects (unborn) and returns its root, or null with `error`.
    GameObject* buildPrefab(Engine& engine, const std::string& prefab, std::string& error);
    bool prefabExists(const std::string& prefab) const;
    bool loadBuildList(std::vector<std::string>& scenes, std::string& error) const;
    // Hooks the loader into the engine: scene loads, prefab instantiation and the build list.
    bool attach(Engine& engine, std::string& error);

    const std::string& assetsDir() const { return assetsDir_; }

private:
    friend class SceneBuild;
    const SceneFile* prefabFile(const std::string& prefab, std::string& error);

    std::string assetsDir_;
    std::map<std::string, std::unique_ptr<SceneFile>> prefabCache_;
};

}  // namespace gh
