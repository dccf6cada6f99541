#pragma once
// The device in a web page: addresses open in a new tab, the screen is the page's canvas.
#include "platform/device/Device.h"

namespace gh {

class BrowserDevice : public Device {
public:
    explicit BrowserDevice(Engine& engine) : Device(engine) {}

    int screenWidth() const override;
    int screenHeight() const override;

protected:
    bool launch(const std::string& address, std::string& error) override;
};

}  // namespace gh
