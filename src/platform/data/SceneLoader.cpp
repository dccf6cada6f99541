/*
 * Reads JSON below the assets folder, checks its outer shape and hands it to a SceneBuild made
 * fresh for each scene or prefab. A scene file is read again on every load, while parsed prefab
 * files stay in prefabCache_, where a running build can also ask for them. A file that cannot be
 * read or has the wrong shape gives false or null, with a message that starts with its relative
 * path. attach() connects all this to the engine through callbacks.
 */
#include "platform/data/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/data/SceneBuild.h"

namespace gh {

using json = nlohmann::json;

SceneLoader::SceneLoader(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
SceneLoader::~SceneLoader() = default;

static bool readJson(const std::string& assetsDir, const std::string& rel, json& out, std::string& error) {
    std::ifstream in(assetsDir + "/" + rel, std::ios::binary);
    if (!in) {
        error = rel + ": cannot read the file";
        return false;
    }
    // Parsed from the text in memory: from a stream the parser takes a character at a time.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        out = json::parse(text);
    } catch (const json::exception& e) {  // syntax, a number too large, text that is not UTF-8
        error = rel + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

// True means that the file is there or was already cached, not that it parses: a broken prefab
// file still counts as existing.
bool SceneLoader::prefabExists(const std::string& prefab) const {
    return prefabCache_.count(prefab) || std::filesystem::is_regular_file(assetsDir_ + "/prefabs/" + prefab + ".json");
}

// Only a file that passes the checks is cached, so a failed one is read again at the next call.
// The cache holds each SceneFile by pointer, so later insertions do not move it and the returned
// address stays good while the entry exists.
const SceneFile* SceneLoader::prefabFile(const std::string& prefab, std::string& error) {
    auto it = prefabCache_.find(prefab);
    if (it != prefabCache_.end()) return it->second.get();
    auto file = std::make_unique<SceneFile>();
    file->relPath = "prefabs/" + prefab + ".json";
    if (!readJson(assetsDir_, file->relPath, file->json, error)) return nullptr;
    if (!file->json.is_object() || !file->json.contains("root") || !file->json["root"].is_object()) {
        error = file->relPath + ": a prefab needs one \"root\" object";
        return nullptr;
    }
    return prefabCache_.emplace(prefab, std::move(file)).first->second.get();
}

bool SceneLoader::loadScene(Engine& engine, const std::string& scene, std::string& error) {
    SceneFile file;
    file.relPath = "scenes/" + scene + ".json";
    if (!readJson(assetsDir_, file.relPath, file.json, error)) return false;
    if (!file.json.is_object() || !file.json.contains("objects") || !file.json["objects"].is_array()) {
        error = file.relPath + ": a scene needs an \"objects\" list";
        return false;
    }
    // The build keeps pointers into the parsed JSON until the fields are filled, so file has to
    // outlive it.
    SceneBuild build(engine, *this);
    return build.buildScene(file, error);
}

GameObject* SceneLoader::buildPrefab(Engine& engine, const std::string& prefab, std::string& error) {
    SceneBuild build(engine, *this);
    return build.buildPrefabRoot(prefab, error);
}

bool SceneLoader::loadBuildList(std::vector<std::string>& scenes, std::string& error) const {
    json j;
    if (!readJson(assetsDir_, "build.json", j, error)) return false;
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        error = "build.json: needs a \"scenes\" list";
        return false;
    }
    // The old list goes only once the outer shape is right. A bad entry stops the loop midway:
    // ["A", 3] returns false with "A" already in scenes.
    scenes.clear();
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) {
            error = "build.json: every scene is a name";
            return false;
        }
        scenes.push_back(s.get<std::string>());
    }
    return true;
}

bool SceneLoader::attach(Engine& engine, std::string& error) {
    std::vector<std::string> scenes;
    if (!loadBuildList(scenes, error)) return false;
    engine.scenes().setBuildList(std::move(scenes));
    // Both callbacks capture this, so the loader must stay alive and in place for as long as the
    // engine may call them.
    engine.scenes().setLoader([this](Engine& e, const std::string& name, std::string& err) {
        return loadScene(e, name, err);
    });
    engine.setPrefabSource([this](Engine& e, const std::string& name, std::string& err) {
        return buildPrefab(e, name, err);
    });
    return true;
}

}  // namespace gh
