// Compiled by the ref_conversion tests, never linked: a handle converts up the class tree only.
#include "platform/core/Ref.h"

namespace {
struct Base : gh::Object {};
struct Derived : Base {};
}  // namespace

gh::Ref<Base> up(const gh::Ref<Derived>& d) { return d; }

#ifdef GH_REF_DOWN
gh::Ref<Derived> down(const gh::Ref<Base>& b) { return b; }
#endif
