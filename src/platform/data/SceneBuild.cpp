/*
 * Turns the parsed JSON of a scene or prefab into live objects in two passes. The first walks the
 * object tree, creating objects, poses and components and queuing each block of component fields;
 * the second, applyFields(), writes the queued values once all the objects exist, so a reference
 * can name an object that comes later in the file. Each file placed, and each copy of a prefab,
 * gets its own Scope, in which its ids and object names are looked up. The first failure is kept
 * in error_ and ends the load; objects already created are not removed here.
 */
#include "platform/data/SceneBuild.h"

#include <climits>
#include <set>

#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"

namespace gh {

using json = nlohmann::json;

namespace {

// Ends a prefab that places itself, directly or through others. The scene's own instances start at
// depth 0, so sixteen may sit inside one another and the seventeenth is refused.
constexpr int MaxPrefabDepth = 16;
// Objects are built by recursion; no scene comes near this, and a file past it is refused before
// it can run the builder off its stack.
constexpr int MaxNesting = 100;
// The largest scene has under a thousand objects; prefabs that place many copies of prefabs that do
// the same multiply, and a few small files could otherwise build millions.
constexpr int MaxObjects = 100000;

const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{"name", "id", "tag", "layer", "active", "keep", "position",
                                            "rotation", "scale", "components", "children"};
    return keys;
}

const std::set<std::string>& instanceKeys() {
    static const std::set<std::string> keys{"prefab", "name", "id", "tag", "layer", "active", "keep",
                                            "position", "rotation", "scale", "overrides", "children"};
    return keys;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// An integer that fits an int; larger ones are refused rather than wrapped.
bool isInt(const json& v) {
    // Unsigned values go first: read as int64_t, one above that type's range would wrap, and
    // 18446744073709551615 would pass as -1.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(INT_MAX);
    return v.is_number_integer() && v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
}

// Elements are written as they are read, so a bad one leaves out partly filled; a wrong length is
// refused before anything is written, which lets assign() try four numbers and then three.
bool readVec(const json& v, float* out, int n) {
    if (!v.is_array() || int(v.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!v[size_t(i)].is_number()) return false;
        out[i] = v[size_t(i)].get<float>();
    }
    return true;
}

}  // namespace

bool SceneBuild::fail(const std::string& message) {
    // The first message is the one nearest the cause, so later ones do not replace it. The false
    // lets callers report and give up in one return statement.
    if (error_.empty()) error_ = message;
    return false;
}

SceneBuild::Scope& SceneBuild::newScope(const std::string& file) {
    // Held by pointer so that a Scope stays at its address while the list grows: the recursion
    // keeps references to it and pending_ keeps pointers.
    scopes_.push_back(std::make_unique<Scope>());
    scopes_.back()->file = file;
    return *scopes_.back();
}

const SceneFile* SceneBuild::prefab(const std::string& name, std::string& error) {
    return loader_.prefabFile(name, error);
}

// Expects "objects" to be present, since looking up a key in const JSON does not add it. The file
// must stay in memory until this returns, because pending_ points into its JSON.
bool SceneBuild::buildScene(const SceneFile& file, std::string& error) {
    Scope& scope = newScope(file.relPath);
    for (const json& j : file.json["objects"])
        if (!buildObject(j, scope, nullptr, "", 0)) break;
    if (error_.empty()) applyFields();
    error = error_;
    return error_.empty();
}

GameObject* SceneBuild::buildPrefabRoot(const std::string& name, std::string& error) {
    const SceneFile* file = prefab(name, error_);
    GameObject* root = nullptr;
    if (file) {
        Scope& scope = newScope(file->relPath);
        root = buildObject(file->json["root"], scope, nullptr, "", 0);
        if (root) applyFields();
    }
    error = error_;
    return error_.empty() ? root : nullptr;
}

GameObject* SceneBuild::buildObject(const json& j, Scope& scope, Transform* parent, const std::string& parentPath,
                                    int depth) {
    // nesting_ counts every object on the way down, across prefab borders, while depth counts only
    // prefabs within prefabs. An instance takes two levels, its own entry and the prefab's root.
    if (nesting_ >= MaxNesting)
        return fail(scope.file + ": object " + quoted(parentPath) + ": children nested deeper than " +
                    std::to_string(MaxNesting) + " objects"),
               nullptr;
    ++nesting_;
    GameObject* built = buildNested(j, scope, parent, parentPath, depth);
    --nesting_;
    return built;
}

GameObject* SceneBuild::buildNested(const json& j, Scope& scope, Transform* parent, const std::string& parentPath,
                                    int depth) {
    if (!j.is_object()) return fail(scope.file + ": under " + quoted(parentPath) + ": an object must be a JSON object"),
                               nullptr;
    // value() throws when the key holds another type, so the type is checked first; the default
    // name then lets the message still give a path.
    const bool namedByString = !j.contains("name") || j["name"].is_string();
    const std::string name = namedByString ? j.value("name", std::string("GameObject")) : "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const std::string where = scope.file + ": object " + quoted(path);
    if (!namedByString) return fail(where + ": \"name\" must be a string"), nullptr;
    if (j.contains("prefab")) return buildInstance(j, scope, parent, path, depth);
    for (auto& [key, _] : j.items())
        if (!objectKeys().count(key)) return fail(where + ": unknown key " + quoted(key)), nullptr;

    // Instances are not counted on their own, as their root passes through here. The message
    // starts with the file that began the load, since the object that crosses the limit may lie in
    // a prefab that is small itself.
    if (++objectCount_ > MaxObjects)
        return fail(scopes_.front()->file + ": more than " + std::to_string(MaxObjects) +
                    " objects in one load (prefabs placing copies of prefabs?), the last at " + where),
               nullptr;
    GameObject& obj = engine_.createObject(name, parent);
    // Added before its children, which gives the order in which resolve() looks for names: parents
    // first, then down each branch.
    scope.objects.push_back(&obj);
    if (!applyTransform(j, obj, scope, where)) return nullptr;
    if (j.contains("components") && !addComponents(j["components"], obj, scope, path)) return nullptr;
    if (j.contains("children")) {
        if (!j["children"].is_array()) return fail(where + ": \"children\" must be a list"), nullptr;
        for (const json& c : j["children"])
            if (!buildObject(c, scope, &obj.transform(), path, depth)) return nullptr;
    }
    return &obj;
}

GameObject* SceneBuild::buildInstance(const json& j, Scope& scope, Transform* parent, const std::string& path,
                                      int depth) {
    const std::string where = scope.file + ": object " + quoted(path);
    for (auto& [key, _] : j.items())
        if (!instanceKeys().count(key)) return fail(where + ": unknown key " + quoted(key)), nullptr;
    if (!j["prefab"].is_string()) return fail(where + ": \"prefab\" must be a prefab name"), nullptr;
    if (depth >= MaxPrefabDepth) return fail(where + ": prefabs nested too deep"), nullptr;
    const std::string name = j["prefab"].get<std::string>();
    std::string err;
    const SceneFile* file = prefab(name, err);
    if (!file) return fail(where + ": prefab " + quoted(name) + ": " + err), nullptr;

    Scope& inner = newScope(file->relPath);
    // An empty path starts the messages afresh at the prefab's root. Only this call raises depth;
    // the children below are written in the placing file and stay at its depth.
    GameObject* root = buildObject(file->json["root"], inner, parent, "", depth + 1);
    if (!root) return nullptr;
    // The instance's objects are reachable from the file that places it.
    scope.objects.insert(scope.objects.end(), inner.objects.begin(), inner.objects.end());
    // The new name is in place before any field is applied, so references match it and not the
    // prefab's own name, even those written in the prefab. An id given there still finds the root.
    if (j.contains("name")) root->name = j["name"].get<std::string>();
    // Uses the placing file's scope, so an "id" on the instance belongs to that file. Keys it
    // leaves out keep the prefab's values.
    if (!applyTransform(j, *root, scope, where)) return nullptr;
    // Queued after the prefab's own fields and so applied over them. This runs before the
    // instance's children are added, so a path can reach only objects of the prefab.
    if (j.contains("overrides") && !applyOverrides(j["overrides"], *root, scope, path)) return nullptr;
    if (j.contains("children")) {
        if (!j["children"].is_array()) return fail(where + ": \"children\" must be a list"), nullptr;
        for (const json& c : j["children"])
            if (!buildObject(c, scope, &root->transform(), path, depth)) return nullptr;
    }
    return root;
}

bool SceneBuild::applyTransform(const json& j, GameObject& obj, Scope& scope, const std::string& where) {
    auto str = [&](const char* key, std::string& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_string()) return fail(where + ": " + quoted(key) + " must be a string");
        out = j[key].get<std::string>();
        return true;
    };
    auto flag = [&](const char* key, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) return fail(where + ": " + quoted(key) + " must be true or false");
        out = j[key].get<bool>();
        return true;
    };
    auto vec = [&](const char* key, glm::vec3& out) {
        if (!j.contains(key)) return true;
        if (!readVec(j[key], &out.x, 3)) return fail(where + ": " + quoted(key) + " must be [x, y, z]");
        return true;
    };
    if (!str("tag", obj.tag) || !flag("keep", obj.keepAcrossScenes)) return false;
    // Only whole trees survive a scene load, so a kept child would silently go with its parent.
    if (obj.keepAcrossScenes && obj.transform().parent()) return fail(where + ": \"keep\" applies to root objects only");
    if (j.contains("layer")) {
        if (!isInt(j["layer"])) return fail(where + ": \"layer\" must be an integer");
        obj.layer = j["layer"].get<int>();
    }
    Transform& t = obj.transform();
    // Starting from the current values lets an instance change one part: a prefab root with scale
    // 2 placed with only a "position" keeps its scale.
    glm::vec3 position = t.localPosition();
    glm::vec3 euler = t.localEulerAngles();
    glm::vec3 scale = t.localScale();
    const bool hasRotation = j.contains("rotation");
    if (!vec("position", position) || !vec("rotation", euler) || !vec("scale", scale)) return false;
    t.setLocalPosition(position);
    // Skipped when absent, because turning the quaternion into angles and back could shift it by
    // rounding.
    if (hasRotation) t.setLocalEulerAngles(euler);
    t.setLocalScale(scale);
    bool active = obj.activeSelf();
    if (!flag("active", active)) return false;
    obj.setActive(active);
    if (j.contains("id")) {
        if (!j["id"].is_string()) return fail(where + ": \"id\" must be a string");
        // Ids belong to the file that writes them, so each prefab instance keeps its own.
        const std::string id = j["id"].get<std::string>();
        if (!scope.ids.emplace(id, &obj).second) return fail(where + ": id " + quoted(id) + " is used twice");
    }
    return true;
}

bool SceneBuild::addComponents(const json& list, GameObject& obj, Scope& scope, const std::string& path) {
    const std::string where = scope.file + ": object " + quoted(path);
    if (!list.is_array()) return fail(where + ": \"components\" must be a list");
    for (const json& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return fail(where + ": every component needs a \"type\"");
        const std::string type = c["type"].get<std::string>();
        for (auto& [key, _] : c.items())
            if (key != "type" && key != "enabled" && key != "fields")
                return fail(where + ", component " + quoted(type) + ": unknown key " + quoted(key));
        auto made = engine_.registry().create(type);
        if (!made) return fail(where + ": unknown component " + quoted(type));
        Component& comp = obj.addComponent(std::move(made));
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean()) return fail(where + ", component " + quoted(type) + ": \"enabled\" must be true or false");
            comp.setEnabled(c["enabled"].get<bool>());
        }
        if (c.contains("fields")) {
            if (!c["fields"].is_object()) return fail(where + ", component " + quoted(type) + ": \"fields\" must be an object");
            // Only pointers are queued, so the component, the scope and the file's JSON must all
            // stay in place until applyFields() has run. The scope is that of the file that wrote
            // the values, so names in them are looked up there.
            pending_.push_back({&comp, &c["fields"], &scope, where + ", component " + quoted(type)});
        }
    }
    return true;
}

bool SceneBuild::applyOverrides(const json& overrides, GameObject& root, Scope& scope, const std::string& path) {
    const std::string where = scope.file + ": object " + quoted(path);
    if (!overrides.is_object()) return fail(where + ": \"overrides\" must map object paths to components");
    for (auto& [target, comps] : overrides.items()) {
        Transform* t = target.empty() || target == "." ? &root.transform() : root.transform().find(target);
        if (!t) return fail(where + ": overrides name no object " + quoted(target) + " in the prefab");
        if (!comps.is_object()) return fail(where + ": overrides of " + quoted(target) + " must map components to fields");
        for (auto& [type, fields] : comps.items()) {
            // "active" switches the part itself on or off (a decoration's health bar).
            if (type == "active") {
                if (!fields.is_boolean())
                    return fail(where + ": overrides of " + quoted(target) + ": \"active\" must be true or false");
                t->gameObject().setActive(fields.get<bool>());
                continue;
            }
            Component* c = t->gameObject().getComponent(type);
            if (!c) return fail(where + ": " + quoted(target) + " has no component " + quoted(type));
            if (!fields.is_object()) return fail(where + ": overrides of " + quoted(type) + " must be fields");
            // The scope is the placing file's, so an override can refer to objects placed beside
            // the prefab.
            pending_.push_back({c, &fields, &scope, where + "/" + target + ", component " + quoted(type)});
        }
    }
    return true;
}

bool SceneBuild::applyFields() {
    // In queue order, so when two blocks set the same field the later one wins: a prefab's value,
    // then the override of the file that places it, then that of a file around it.
    for (const Pending& p : pending_) {
        for (auto& [key, value] : p.fields->items()) {
            FieldFinder finder(key);
            p.component->reflect(finder);
            const FieldRef* f = finder.found();
            if (!f) return fail(p.where + ": unknown field " + quoted(key));
            if (!assign(*f, value, *p.scope, p.where + ", field " + quoted(key))) return false;
        }
    }
    return true;
}

GameObject* SceneBuild::resolve(Scope& scope, const std::string& name) const {
    // An id is looked up in this scope alone, so "#door" in two copies of a prefab finds each
    // copy's own door.
    if (!name.empty() && name[0] == '#') {
        auto it = scope.ids.find(name.substr(1));
        return it == scope.ids.end() ? nullptr : it->second;
    }
    const size_t slash = name.find('/');
    const std::string first = name.substr(0, slash);
    // Takes the first match in build order. With a path such as "Panel/Title", a Panel without a
    // Title is passed over and the next one is tried.
    for (GameObject* o : scope.objects) {
        if (o->name != first) continue;
        if (slash == std::string::npos) return o;
        if (Transform* t = o->transform().find(std::string_view(name).substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

bool SceneBuild::assign(const FieldRef& f, const json& v, Scope& scope, const std::string& where) {
    switch (f.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) return fail(where + ": expected true or false");
            *static_cast<bool*>(f.ptr) = v.get<bool>();
            return true;
        case FieldKind::Int:
            if (!isInt(v)) return fail(where + ": expected an integer");
            *static_cast<int*>(f.ptr) = v.get<int>();
            return true;
        case FieldKind::Float:
            if (!v.is_number()) return fail(where + ": expected a number");
            *static_cast<float*>(f.ptr) = v.get<float>();
            return true;
        case FieldKind::String:
            if (!v.is_string()) return fail(where + ": expected a string");
            *static_cast<std::string*>(f.ptr) = v.get<std::string>();
            return true;
        case FieldKind::Vec3:
            if (!readVec(v, &static_cast<glm::vec3*>(f.ptr)->x, 3)) return fail(where + ": expected [x, y, z]");
            return true;
        case FieldKind::Vec4: {
            auto* c = static_cast<glm::vec4*>(f.ptr);
            if (readVec(v, &c->x, 4)) return true;
            // Three numbers are a colour without alpha, which becomes opaque: [1, 0, 0] is stored
            // as (1, 0, 0, 1).
            if (readVec(v, &c->x, 3)) {
                c->w = 1.0f;
                return true;
            }
            return fail(where + ": expected [r, g, b, a]");
        }
        case FieldKind::Object:
        case FieldKind::Component: {
            // null skips the name lookup and is handed over as no object.
            if (v.is_null()) return f.ref->assign(f.ptr, nullptr);
            if (!v.is_string()) return fail(where + ": expected an object name");
            GameObject* o = resolve(scope, v.get<std::string>());
            if (!o) return fail(where + ": no object " + quoted(v.get<std::string>()));
            // A Component field can fail here though the object was found, when the object has no
            // component of the wanted type.
            if (!f.ref->assign(f.ptr, o))
                return fail(where + ": object " + quoted(v.get<std::string>()) + " has no " + f.ref->typeName);
            return true;
        }
        case FieldKind::Prefab: {
            if (!v.is_string()) return fail(where + ": expected a prefab name");
            const std::string name = v.get<std::string>();
            // An empty name is accepted as it stands; any other must exist now, so that a
            // misspelling shows up at load and not when the prefab is first used.
            if (!name.empty() && !loader_.prefabExists(name)) return fail(where + ": no prefab " + quoted(name));
            static_cast<PrefabRef*>(f.ptr)->name = name;
            return true;
        }
        case FieldKind::Struct: return assignStruct(f, v, scope, where);
        case FieldKind::List: {
            if (!v.is_array()) return fail(where + ": expected a list");
            f.list->resize(f.ptr, v.size());
            for (size_t i = 0; i < v.size(); ++i)
                if (!assign(f.element(i), v[i], scope, where + "[" + std::to_string(i) + "]")) return false;
            return true;
        }
    }
    return fail(where + ": unsupported field");
}

bool SceneBuild::assignStruct(const FieldRef& f, const json& v, Scope& scope, const std::string& where) {
    if (!v.is_object()) return fail(where + ": expected an object of fields");
    for (auto& [key, value] : v.items()) {
        FieldFinder finder(key);
        // Keys that are absent leave their members as they were; nested structs come back here
        // through assign().
        f.structure->reflect(f.ptr, finder);
        const FieldRef* sub = finder.found();
        if (!sub) return fail(where + ": unknown field " + quoted(key));
        if (!assign(*sub, value, scope, where + "." + key)) return false;
    }
    return true;
}

}  // namespace gh
