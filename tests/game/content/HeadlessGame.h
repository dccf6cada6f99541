#pragma once
// The game's headless services, progress in memory, and the game's scene files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestEngine.h"
#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/MemoryPrefs.h"

// `folder` (under the temp folder) holds what the services write.
inline void startHeadless(gh::Engine& e, gh::SceneLoader& loader, const std::string& folder) {
    e.log().toStderr(false);
    gh::AppOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / folder).string();
    ASSERT_TRUE(gh::installServices(e, options));
    gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs});
    std::string error;
    ASSERT_TRUE(loader.attach(e, error)) << error;
}
