// Any bytes as a script: reading and checking it must report or accept, never crash or hang.
#include <cstdint>
#include <string>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Checking runs no command, so one engine and runner serve every input.
    static gh::Engine engine;
    static gh::ScriptRunner runner(engine, 1.0 / 60.0, [] {});
    static const bool commandsAdded = (gh::addAllCommands(runner, gh::DefaultGlApi), true);
    (void)commandsAdded;
    runner.check(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script");
    return 0;
}
