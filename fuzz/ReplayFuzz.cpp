// Any bytes as a recording: reading it must report or accept, never crash, hang or take memory
// out of proportion to its size; what it accepts must write back as text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ReplayTape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gh::ReplayTape tape;
    std::string error;
    if (!gh::ReplayTape::fromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.replay", tape, error))
        return 0;
    const std::string text = tape.toText();
    gh::ReplayTape again;
    if (!gh::ReplayTape::fromText(text, "written.replay", again, error) || again.toText() != text) std::abort();
    return 0;
}
