#pragma once
// The one way a test sets up an engine: the headless services it names, each in its standard form,
// and the log kept off the terminal. A test that wants a special service (a recording ad service, a
// device of some size, prefs on a file) installs that one after this. Tests of the game add
// `setUpGame` (TestGame.h): every component registered and the game's statics as at launch.
#include <initializer_list>

#include "platform/core/Engine.h"
#include "platform/core/Service.h"

namespace gh::test {

void setUpEngine(Engine& engine, std::initializer_list<ServiceSlot> services);

}  // namespace gh::test
