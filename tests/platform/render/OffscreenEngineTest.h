#pragma once
// Test fixture: an engine with the UI service and a hidden offscreen renderer of the given size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenRender.h"
#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"

namespace gh {

template <int Width, int Height>
class OffscreenEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Ui});
        std::string error;
        renderer = installOffscreenRenderer(engine, Width, Height, error);
        ASSERT_NE(renderer, nullptr) << error;
    }
    Engine engine;
    Renderer* renderer = nullptr;
};

}  // namespace gh
