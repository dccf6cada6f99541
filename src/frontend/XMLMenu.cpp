/*
 * Starts a timed sequence that ends by loading scene number 1.
 */
#include "frontend/XMLMenu.h"

#include "platform/core/Engine.h"

void XMLMenu::start() { startSequence(openMenu()); }

gh::Sequence XMLMenu::openMenu() {
    co_await gh::wait(3.0f);
    engine().scenes().load(1);
}
