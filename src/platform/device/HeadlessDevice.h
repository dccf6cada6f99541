#pragma once
// The device without a screen or a desktop: addresses are recorded, not opened.
#include "platform/device/Device.h"

namespace gh {

class HeadlessDevice : public Device {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    explicit HeadlessDevice(Engine& engine, int width = DefaultWidth, int height = DefaultHeight)
        : Device(engine), width_(width), height_(height) {}

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }

protected:
    bool launch(const std::string&, std::string&) override { return true; }

private:
    int width_;
    int height_;
};

}  // namespace gh
