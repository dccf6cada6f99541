/*
 * Resolves the held component at call time, then passes it to the stored typed thunk.
 */
#include "platform/tween/TweenCall.h"

#include "platform/core/GameObject.h"

namespace gh {

void TweenCall::operator()(float value) const {
    Component* c = target_.get();
    if (!c || c->gameObject().isDestroying()) return;
    thunk_(*c, member_, value);
}

}  // namespace gh
