#pragma once
// A path that names one scene object among same-named siblings ("Canvas/Grid/Level#2": the
// third "Level" under "Grid"), so a recorded press finds the same button when played back.
#include <string>

namespace gh {

class Engine;
class GameObject;

class ObjectPath {
public:
    static std::string of(const GameObject& obj);
    // Null when nothing lives at the path.
    static GameObject* find(Engine& engine, const std::string& path);
};

}  // namespace gh
