/*
 * Calls frame() back to back, returning once it gives false.
 */
#include "app/FrameLoop.h"

namespace gh {

void runFrameLoop(Engine&, std::function<bool()> frame) {
    while (frame()) {
    }
}

bool framesPacedByHost() { return false; }

}  // namespace gh
