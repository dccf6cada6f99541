/*
 * Writes a reflected field as text by switching on its kind and casting the untyped pointer to
 * match, so kind and ptr must agree. Lists recurse through their elements.
 */
#include "platform/core/Reflect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gh {

static std::string vecText(const float* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += toLogText(v[i]);
    }
    return s;
}

std::string fieldToText(const FieldRef& f) {
    switch (f.kind) {
        // Lower case, unlike toLogText(bool), which gives "True" and "False".
        case FieldKind::Bool: return *static_cast<bool*>(f.ptr) ? "true" : "false";
        // Enum-backed fields also arrive here and print as their number.
        case FieldKind::Int: return std::to_string(*static_cast<int*>(f.ptr));
        case FieldKind::Float: return toLogText(*static_cast<float*>(f.ptr));
        case FieldKind::String: return *static_cast<std::string*>(f.ptr);
        case FieldKind::Vec3: return vecText(&static_cast<glm::vec3*>(f.ptr)->x, 3);
        case FieldKind::Vec4: return vecText(&static_cast<glm::vec4*>(f.ptr)->x, 4);
        case FieldKind::Object:
        case FieldKind::Component: {
            // A component reference prints the name of the object that holds it; an unset
            // reference or a removed target prints "null".
            GameObject* o = f.ref->target(f.ptr);
            return o ? o->name : "null";
        }
        case FieldKind::Prefab: return static_cast<PrefabRef*>(f.ptr)->name;
        case FieldKind::Struct: return "{...}";
        case FieldKind::List: {
            std::string s = "[";
            const size_t n = f.list->size(f.ptr);
            for (size_t i = 0; i < n; ++i) {
                if (i) s += ", ";
                // A list of lists nests its brackets, as in "[[1], [2, 3]]".
                s += fieldToText(f.element(i));
            }
            return s + "]";
        }
    }
    return "";
}

}  // namespace gh
