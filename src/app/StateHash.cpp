/*
 * Folds the simulation's state into one 64-bit FNV-1a value. The scene, time and random state go
 * in first, then the live objects with their components, then the saved preferences. FieldHasher
 * receives a component's reflected fields and passes them to addField, which recurses for structs
 * and lists. Everything ends in the byte-wise add, where order counts, so adding, dropping or
 * moving a call changes every hash.
 */
#include "app/StateHash.h"

#include <cstdio>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"

namespace gh {

namespace {

// Hashes every field a component reflects, in the order it lists them.
class FieldHasher : public Reflect {
public:
    explicit FieldHasher(StateHash& hash) : hash_(hash) {}

protected:
    void visit(const char* name, const FieldRef& f) override {
        // A lookOnly field adds neither name nor value, so it cannot make two runs differ.
        if (f.lookOnly) return;
        hash_.add(std::string_view(name));
        hash_.addField(f);
    }

private:
    StateHash& hash_;
};

void addVec(StateHash& h, const glm::vec3& v) {
    h.add(v.x);
    h.add(v.y);
    h.add(v.z);
}

void addObject(StateHash& h, GameObject& o) {
    h.add(std::string_view(o.name));
    h.add(int64_t(o.activeInHierarchy()));
    addVec(h, o.transform().position());
    const glm::quat q = o.transform().rotation();
    for (int i = 0; i < 4; ++i) h.add(q[i]);
    for (const auto& c : o.components()) {
        // Skipped before the type name goes in, so gaining or losing such a component leaves the
        // hash as it was.
        if (!c->alive() || c->drawnOnly()) continue;
        h.add(std::string_view(c->typeName()));
        h.add(int64_t(c->enabled()));
        // Velocities count only while the object is active.
        if (auto* body = dynamic_cast<RigidBody*>(c.get()); body && o.activeInHierarchy()) {
            addVec(h, body->velocity());
            addVec(h, body->angularVelocity());
        }
        FieldHasher fields(h);
        c->reflect(fields);
    }
}

}  // namespace

void StateHash::add(const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        // FNV-1a mixes the byte in before multiplying; the unsigned product wraps modulo 2^64 by
        // design.
        h_ ^= p[i];
        h_ *= 1099511628211ull;
    }
}

void StateHash::add(std::string_view s) {
    // The length goes first so neighbours cannot run together: "ab", "c" and "a", "bc" hash apart.
    add(int64_t(s.size()));
    add(s.data(), s.size());
}

void StateHash::add(float v) {
    if (v == 0.0f) v = 0.0f;  // -0 and 0 are the same pose
    uint32_t bits = 0;
    // Copies the bit pattern, so the smallest change in a float shows.
    std::memcpy(&bits, &v, sizeof bits);
    add(&bits, sizeof bits);
}

// Callers cast bools and ints to int64_t, since a plain int would be ambiguous between this
// overload and the float one.
void StateHash::add(int64_t v) { add(&v, sizeof v); }

void StateHash::addField(const FieldRef& f) {
    switch (f.kind) {
        case FieldKind::Bool: add(int64_t(*static_cast<const bool*>(f.ptr))); break;
        case FieldKind::Int: add(int64_t(*static_cast<const int*>(f.ptr))); break;
        case FieldKind::Float: add(*static_cast<const float*>(f.ptr)); break;
        case FieldKind::String: add(std::string_view(*static_cast<const std::string*>(f.ptr))); break;
        case FieldKind::Vec3: addVec(*this, *static_cast<const glm::vec3*>(f.ptr)); break;
        case FieldKind::Vec4:
            for (int i = 0; i < 4; ++i) add((*static_cast<const glm::vec4*>(f.ptr))[i]);
            break;
        case FieldKind::Object:
        case FieldKind::Component: {
            // Which object a reference names, not where it sits in memory.
            const GameObject* target = f.ref->target(f.ptr);
            // Addresses differ from run to run, so the name stands in; two targets of the same
            // name hash alike.
            add(target ? std::string_view(target->name) : std::string_view("(none)"));
            break;
        }
        case FieldKind::Prefab: add(std::string_view(static_cast<const PrefabRef*>(f.ptr)->name)); break;
        case FieldKind::Struct: {
            FieldHasher inner(*this);
            f.structure->reflect(f.ptr, inner);
            break;
        }
        case FieldKind::List: {
            const size_t n = f.list->size(f.ptr);
            // The count separates adjoining lists: [1], [2, 3] and [1, 2], [3] differ.
            add(int64_t(n));
            for (size_t i = 0; i < n; ++i) addField(f.element(i));
            break;
        }
    }
}

uint64_t StateHash::of(Engine& engine) {
    StateHash h;
    h.add(std::string_view(engine.scenes().activeScene()));
    h.add(engine.time().ticks());
    h.add(engine.time().unscaledTicks());
    h.add(engine.time().timeScale());
    h.add(engine.random().state(), sizeof(uint64_t) * Random::StateWords);
    for (const auto& o : engine.objects())
        if (o->alive() && !o->isDestroying()) addObject(h, *o);
    if (Prefs* prefs = engine.findService<Prefs>()) {
        for (const std::string& key : prefs->keys()) {
            const PrefValue& value = *prefs->find(key);
            h.add(std::string_view(key));
            // The index of the held alternative keeps values of different types apart when their
            // text is the same.
            h.add(int64_t(value.index()));
            h.add(std::string_view(prefText(value)));
        }
    }
    return h.value();
}

std::string StateHash::text(uint64_t hash) {
    // Sixteen digits and the terminator; 255 gives "00000000000000ff".
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

}  // namespace gh
