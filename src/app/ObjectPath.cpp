/*
 * Turns a scene object into a text path and back. of() climbs to the root and joins one segment
 * per level, while find() splits the path at slashes and descends from the roots. Both take
 * siblings from roots() and childrenOf(), so an index written by one means the same to the other
 * as long as the order and the set of living siblings agree.
 */
#include "app/ObjectPath.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace gh {

namespace {

bool counts(const GameObject& o) { return o.alive() && !o.isDestroying(); }

std::vector<GameObject*> roots(Engine& engine) {
    std::vector<GameObject*> out;
    for (const auto& o : engine.objects())
        if (counts(*o) && !o->transform().parent()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> childrenOf(const GameObject& parent) {
    std::vector<GameObject*> out;
    for (Transform* t : parent.transform().children())
        if (counts(t->gameObject())) out.push_back(&t->gameObject());
    return out;
}

std::string segment(const GameObject& obj, const std::vector<GameObject*>& siblings) {
    int index = 0;
    // Counts the same-named siblings ahead of the object, so the first gets 0 and the third gets
    // 2.
    for (GameObject* s : siblings) {
        if (s == &obj) break;
        if (s->name == obj.name) ++index;
    }
    // A name with its own '#' always carries the index, so the last '#' is never part of the name.
    if (index == 0 && obj.name.find('#') == std::string::npos) return obj.name;
    return obj.name + "#" + std::to_string(index);
}

GameObject* pick(const std::vector<GameObject*>& among, std::string_view seg) {
    std::string_view name = seg;
    int index = 0;
    // No '#' means index 0, and so does a suffix that is not a number, since atoi gives 0 for it.
    if (const size_t hash = seg.rfind('#'); hash != std::string_view::npos) {
        name = seg.substr(0, hash);
        index = std::atoi(std::string(seg.substr(hash + 1)).c_str());
    }
    // The index drops only on a matching name: "Level#2" passes over two objects named "Level" and
    // returns the third.
    for (GameObject* o : among)
        if (o->name == name && index-- == 0) return o;
    return nullptr;
}

}  // namespace

std::string ObjectPath::of(const GameObject& obj) {
    const Transform* parent = obj.transform().parent();
    if (!parent) return segment(obj, roots(obj.engine()));
    return of(parent->gameObject()) + "/" + segment(obj, childrenOf(parent->gameObject()));
}

GameObject* ObjectPath::find(Engine& engine, const std::string& path) {
    GameObject* at = nullptr;
    size_t from = 0;
    // An empty path still looks up one empty segment. For "A/B" from goes 0, 2, 4, and 4 is past
    // the length of 3, which ends the loop.
    while (from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string_view seg = std::string_view(path).substr(from, slash - from);
        at = pick(at ? childrenOf(*at) : roots(engine), seg);
        if (!at) return nullptr;
        from = slash + 1;
    }
    return at;
}

}  // namespace gh
