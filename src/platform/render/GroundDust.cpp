/*
 * Exposes the dust's colour and amount to reflection by name.
 */
#include "platform/render/GroundDust.h"

#include "platform/core/Reflect.h"

namespace gh {

void GroundDust::reflect(Reflect& r) {
    r.field("colour", colour);
    r.field("amount", amount);
}

}  // namespace gh
