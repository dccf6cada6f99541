#pragma once
// dynamic_cast for components, with the answer kept per concrete type: lookups and scans ask the
// same few questions of the same few types every frame, and the library's dynamic_cast compares
// type names as strings on every miss.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace gh {

namespace detail {

// The concrete types already met for one target type, and whether each is one. Open addressing
// in fixed memory: remembering a type never allocates. The engine runs on one thread.
struct CastMemo {
    static constexpr size_t Slots = 512;  // a power of two, well above the number of component types
    const std::type_info* types[Slots]{};
    bool isA[Slots]{};

    // 1 or 0 when the type was met before, -1 when it is new and there is room for it at `slot`,
    // -2 when the memo is full.
    int find(const std::type_info* type, size_t& slot) const {
        size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (Slots - 1);
        for (size_t probe = 0; probe < Slots; ++probe, i = (i + 1) & (Slots - 1)) {
            if (types[i] == type) return isA[i] ? 1 : 0;
            if (!types[i]) {
                slot = i;
                return -1;
            }
        }
        return -2;
    }
};

}  // namespace detail

// The same result as dynamic_cast<T*>(c). C is a component type (const or not).
template <class T, class C> T* componentCast(C* c) {
    if (!c) return nullptr;
    static detail::CastMemo memo;
    const std::type_info* type = &typeid(*c);
    size_t slot = 0;
    switch (memo.find(type, slot)) {
        case 0:
            return nullptr;
        case 1:
            if constexpr (std::is_base_of_v<std::remove_cv_t<C>, std::remove_cv_t<T>>) return static_cast<T*>(c);
            else return dynamic_cast<T*>(c);
        case -1: {
            T* t = dynamic_cast<T*>(c);
            memo.types[slot] = type;
            memo.isA[slot] = t != nullptr;
            return t;
        }
        default:
            return dynamic_cast<T*>(c);
    }
}

}  // namespace gh
