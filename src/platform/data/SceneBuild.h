#pragma once
// One build of a scene or prefab file: makes the objects, then fills the fields once every
// object exists, so references can point anywhere in the file.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Reflect.h"

namespace gh {

class Engine;
class GameObject;
class Component;
class Transform;
class SceneLoader;

struct SceneFile {
    std::string relPath;
    nlohmann::json json;
};

class SceneBuild {
public:
    SceneBuild(Engine& engine, SceneLoader& loader) : engine_(engine), loader_(loader) {}
    bool buildScene(const SceneFile& file, std::string& error);
    GameObject* buildPrefabRoot(const std::string& prefab, std::string& error);

private:
    // The objects of one file, where its references resolve.
    struct Scope {
        std::string file;
        std::vector<GameObject*> objects;
        std::map<std::string, GameObject*> ids;
    };
    struct Pending {
        Component* component;
        const nlohmann::json* fields;
        Scope* scope;
        std::string where;  // file, object and component, for messages
    };

    GameObject* buildObject(const nlohmann::json& j, Scope& scope, Transform* parent, const std::string& parentPath,
                            int depth);
    // One object and what it holds, counting how deep the build has gone.
    GameObject* buildNested(const nlohmann::json& j, Scope& scope, Transform* parent, const std::string& parentPath,
                            int depth);
    GameObject* buildInstance(const nlohmann::json& j, Scope& scope, Transform* parent, const std::string& path,
                              int depth);
    bool addComponents(const nlohmann::json& list, GameObject& obj, Scope& scope, const std::string& path);
    bool applyTransform(const nlohmann::json& j, GameObject& obj, Scope& scope, const std::string& where);
    // {"PATH": {"TYPE": {fields...}, "active": false}}: fields of the components of the prefab's
    // objects by path ("" or "." the root), and whether the object is switched on.
    bool applyOverrides(const nlohmann::json& overrides, GameObject& root, Scope& scope, const std::string& path);
    bool applyFields();
    bool assign(const FieldRef& f, const nlohmann::json& v, Scope& scope, const std::string& where);
    bool assignStruct(const FieldRef& f, const nlohmann::json& v, Scope& scope, const std::string& where);
    GameObject* resolve(Scope& scope, const std::string& name) const;
    Scope& newScope(const std::string& file);
    const SceneFile* prefab(const std::string& name, std::string& error);
    bool fail(const std::string& message);

    Engine& engine_;
    SceneLoader& loader_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<Pending> pending_;
    std::string error_;
    int nesting_ = 0;  // objects being built, one inside the other
    int objectCount_ = 0;  // objects this build has made
};

}  // namespace gh
