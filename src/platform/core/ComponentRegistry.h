#pragma once
// Makes components by type name, for scene files and scripts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace gh {

class Component;

class ComponentRegistry {
public:
    template <class T> void add() {
        factories_[T::TypeName] = [] { return std::unique_ptr<Component>(new T()); };
    }
    std::unique_ptr<Component> create(std::string_view typeName) const;
    bool has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }

private:
    std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> factories_;
};

}  // namespace gh
