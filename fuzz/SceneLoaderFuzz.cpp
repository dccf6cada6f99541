// Any bytes as a scene file and as a prefab file: the loader builds them or refuses them with a
// message, and never crashes, hangs or leaks. The game's own prefabs sit beside the file, so
// instances of them and prefab fields resolve as they do in the game.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "TestGame.h"
#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

const fs::path& assets() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("gh_fuzz_loader_" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d / "scenes");
        fs::copy(fs::path(GH_ASSETS_DIR) / "prefabs", d / "prefabs", fs::copy_options::recursive);
        std::ofstream(d / "scenes" / "Instance.json") << R"({"objects": [{"prefab": "Fuzz"}]})";
        std::atexit([] { fs::remove_all(assets()); });
        return d;
    }();
    return dir;
}

void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    write(assets() / "scenes" / "Fuzz.json", text);
    write(assets() / "prefabs" / "Fuzz.json", text);
    for (const char* scene : {"Fuzz", "Instance"}) {
        gh::Engine engine;
        gh::test::setUpEngine(engine, {});
        gh::test::setUpGame(engine);
        gh::SceneLoader loader(assets().string());
        std::string error;
        // Built and dropped without awake or start: the loader is under test, not the game's components.
        engine.beginBatch();
        loader.loadScene(engine, scene, error);
        engine.abandonBatch();
    }
    return 0;
}
