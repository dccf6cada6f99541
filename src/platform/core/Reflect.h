#pragma once
// The one list of a component's fields and operations, visited by the loader, the script
// runner, messages and debugging dumps.
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"

namespace gh {

class GameObject;
class Component;

// The kind decides what FieldRef::ptr may be cast to and which of its traits pointers is set: ref
// for Object and Component, list for List, structure for Struct.
enum class FieldKind { Bool, Int, Float, String, Vec3, Vec4, Object, Component, Prefab, Struct, List };

// A prefab asset by name ("zombies/Walker"); scene files refuse names with no prefab file.
struct PrefabRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

// Typed access to a Ref<T> field without knowing T.
struct RefTraits {
    const char* typeName;  // component type, or "GameObject"
    // Points the ref at obj (or at obj's component of the type); false when obj lacks it.
    bool (*assign)(void* ref, GameObject* obj);
    // The object referred to, or the owner of the component referred to; null when the reference
    // is empty or its target is gone.
    GameObject* (*target)(const void* ref);
};

struct FieldRef;
class Reflect;

struct StructTraits {
    void (*reflect)(void* value, Reflect& r);
};

// Works on a whole std::vector-like container through void pointers. The elem members describe one
// element, and at() does no bounds check.
struct ListTraits {
    FieldKind elemKind;
    const RefTraits* elemRef;
    const StructTraits* elemStruct;
    size_t (*size)(const void* list);
    void (*resize)(void* list, size_t n);
    void* (*at)(void* list, size_t i);
    const ListTraits* elemList = nullptr;  // elements that are lists themselves
};

struct FieldRef {
    FieldKind kind;
    void* ptr;
    const RefTraits* ref = nullptr;
    const ListTraits* list = nullptr;
    const StructTraits* structure = nullptr;
    bool isEnum = false;  // an Int field backed by an enum
    bool lookOnly = false;  // changes only how a thing is drawn, never what the game does

    // Describes item i of a List field. The result points into the list's storage, so resizing the
    // list can leave it dangling.
    FieldRef element(size_t i) const;
};

// An operation's argument: none, or one of these.
using Arg = std::variant<std::monostate, bool, int, float, std::string, GameObject*>;
enum class ArgKind { None, Bool, Int, Float, String, Object };

struct OpRef {
    ArgKind arg;
    // The component passed must really be of the class that registered the operation, since the
    // cast inside is unchecked.
    std::function<void(Component&, const Arg&)> call;
};

template <class T> struct RefTraitsFor;

// Any type with a reflect(Reflect&) member qualifies, which is how nested structs become fields.
template <class T> concept Reflectable = requires(T& t, Reflect& r) { t.reflect(r); };

class Reflect {
public:
    virtual ~Reflect() = default;

    template <class T> void field(const char* name, T& v) { visit(name, fieldRefOf(v)); }
    // A field read and written like any other, that the state hash leaves out: a picture's
    // detail may change without a recording or a replay telling another story.
    template <class T> void look(const char* name, T& v) {
        FieldRef f = fieldRefOf(v);
        f.lookOnly = true;
        visit(name, f);
    }

    template <class C> void op(const char* name, void (C::*fn)()) {
        visitOp(name, OpRef{ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<C&>(c).*fn)(); }});
    }
    template <class C, class A> void op(const char* name, void (C::*fn)(A)) {
        using D = std::decay_t<A>;
        // Decaying A lets a method taking const std::string& register as a String operation; the
        // argument is converted at call time.
        visitOp(name, OpRef{argKindOf<D>(), [fn](Component& c, const Arg& a) {
                                (static_cast<C&>(c).*fn)(argAs<D>(a));
                            }});
    }

    template <class T> static FieldRef fieldRefOf(T& v);

protected:
    // Both hooks do nothing by default, so a visitor overrides only the one it needs.
    virtual void visit(const char* name, const FieldRef& f) {}
    virtual void visitOp(const char* name, const OpRef& op) {}

private:
    template <class D> static constexpr ArgKind argKindOf() {
        if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
        else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
        else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
        else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
        else if constexpr (std::is_same_v<D, GameObject*>) return ArgKind::Object;
        else static_assert(sizeof(D) == 0, "unsupported operation argument");
    }
    template <class D> static D argAs(const Arg& a) {
        if constexpr (std::is_same_v<D, float>) {
            // An int is accepted where a float is wanted, so 3 arrives as 3.0f. The reverse is not
            // converted.
            if (auto* i = std::get_if<int>(&a)) return float(*i);
        }
        if (auto* v = std::get_if<D>(&a)) return *v;
        // A missing or mismatched argument becomes the type's zero value: false, 0, an empty
        // string or a null pointer. The operation still runs.
        return D{};
    }
};

// Dependent on G so the object type need only be complete where a Ref field is used.
template <class T, class G> T* componentOf(G* obj) { return obj->template getComponent<T>(); }

template <class T> constexpr const char* refTypeName() {
    if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
    else return T::TypeName;
}

template <class T> struct RefTraitsFor {
    static const RefTraits* get() {
        // One table per T, built on first use and kept for the whole run, so FieldRefs can hold
        // plain pointers to it.
        static const RefTraits traits{
            refTypeName<T>(),
            [](void* ref, GameObject* obj) -> bool {
                auto& r = *static_cast<Ref<T>*>(ref);
                // Assigning null is a valid way to clear the reference, so it counts as success.
                if (!obj) {
                    r.reset();
                    return true;
                }
                if constexpr (std::is_same_v<T, GameObject>) {
                    r = Ref<T>(obj);
                    return true;
                } else {
                    T* c = componentOf<T>(obj);
                    // When obj lacks the component, the reference ends up empty rather than
                    // keeping its old target.
                    r = Ref<T>(c);
                    return c != nullptr;
                }
            },
            [](const void* ref) -> GameObject* {
                const auto& r = *static_cast<const Ref<T>*>(ref);
                if constexpr (std::is_same_v<T, GameObject>) return r.get();
                else return r ? &r->gameObject() : nullptr;
            }};
        return &traits;
    }
};

template <class T> struct ListTraitsFor {
    static const ListTraits* get();
};

// Picks the kind at compile time, and the order of the tests matters. std::string also has
// value_type and allocator_type, so it must be matched before lists; Ref<GameObject> also has
// RefTarget, so it must come before component references.
template <class T> FieldRef Reflect::fieldRefOf(T& v) {
    if constexpr (std::is_same_v<T, bool>) return {FieldKind::Bool, &v};
    else if constexpr (std::is_same_v<T, int>) return {FieldKind::Int, &v};
    else if constexpr (std::is_enum_v<T>) {
        // Enums are read and written through an int pointer, so a smaller one would let writes
        // spill into neighbouring members.
        static_assert(sizeof(T) == sizeof(int), "reflected enums are int-sized");
        FieldRef f{FieldKind::Int, &v};
        f.isEnum = true;
        return f;
    } else if constexpr (std::is_same_v<T, float>) return {FieldKind::Float, &v};
    else if constexpr (std::is_same_v<T, std::string>) return {FieldKind::String, &v};
    else if constexpr (std::is_same_v<T, glm::vec3>) return {FieldKind::Vec3, &v};
    else if constexpr (std::is_same_v<T, glm::vec4>) return {FieldKind::Vec4, &v};
    else if constexpr (std::is_same_v<T, PrefabRef>) return {FieldKind::Prefab, &v};
    else if constexpr (std::is_same_v<T, Ref<GameObject>>) return {FieldKind::Object, &v, RefTraitsFor<GameObject>::get()};
    else if constexpr (requires { typename T::RefTarget; }) {
        return {FieldKind::Component, &v, RefTraitsFor<typename T::RefTarget>::get()};
    } else if constexpr (requires { typename T::value_type; typename T::allocator_type; }) {
        FieldRef f{FieldKind::List, &v};
        f.list = ListTraitsFor<T>::get();
        return f;
    } else if constexpr (Reflectable<T>) {
        // The lambda captures nothing, so it converts to the plain function pointer that
        // StructTraits stores.
        static const StructTraits traits{[](void* p, Reflect& r) { static_cast<T*>(p)->reflect(r); }};
        FieldRef f{FieldKind::Struct, &v};
        f.structure = &traits;
        return f;
    } else {
        static_assert(sizeof(T) == 0, "unsupported field type");
    }
}

template <class T> const ListTraits* ListTraitsFor<T>::get() {
    using E = typename T::value_type;
    // A throwaway element that exists only to learn the element's kind and traits. For a list of
    // lists, this recurses, and elem.list describes the inner list.
    static E probe{};
    static const FieldRef elem = Reflect::fieldRefOf(probe);
    static const ListTraits traits{
        elem.kind, elem.ref, elem.structure,
        [](const void* l) { return static_cast<const T*>(l)->size(); },
        [](void* l, size_t n) { static_cast<T*>(l)->resize(n); },
        [](void* l, size_t i) -> void* { return &(*static_cast<T*>(l))[i]; },
        elem.list};
    return &traits;
}

inline FieldRef FieldRef::element(size_t i) const {
    // FieldRef takes list before structure, while ListTraits stores them in another order, so the
    // arguments follow FieldRef.
    FieldRef e{list->elemKind, list->at(ptr, i), list->elemRef, list->elemList, list->elemStruct};
    return e;
}

// Finds one field or operation by name.
class FieldFinder : public Reflect {
public:
    // Keeps only a view, so the text behind name must outlive the search.
    explicit FieldFinder(std::string_view name) : name_(name) {}
    const FieldRef* found() const { return found_ ? &field_ : nullptr; }

protected:
    void visit(const char* name, const FieldRef& f) override {
        // The first match wins; a later field of the same name is ignored.
        if (!found_ && name_ == name) {
            field_ = f;
            found_ = true;
        }
    }

private:
    std::string_view name_;
    FieldRef field_{};
    bool found_ = false;
};

class OpFinder : public Reflect {
public:
    explicit OpFinder(std::string_view name) : name_(name) {}
    const OpRef* found() const { return found_ ? &op_ : nullptr; }

protected:
    void visitOp(const char* name, const OpRef& op) override {
        if (!found_ && name_ == name) {
            // Copied because the OpRef passed in is a temporary made by op().
            op_ = op;
            found_ = true;
        }
    }

private:
    std::string_view name_;
    OpRef op_{};
    bool found_ = false;
};

// Text forms used by scripts and dumps: integers in decimal, floats shortest, bools true/false.
std::string fieldToText(const FieldRef& f);

}  // namespace gh
