#pragma once
// The device on a Linux desktop: addresses open through the desktop's opener, the screen is
// the game's window, and "never sleep" holds off the screen saver.
#include "platform/device/Device.h"
#include "platform/device/ProcessLauncher.h"

namespace gh {

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Engine& engine, std::string opener = "xdg-open");

    int screenWidth() const override;
    int screenHeight() const override;
    // Collects opener processes that have finished; keeps the screen saver as the time-out
    // says (SDL turns it off whenever the video starts).
    void endFrame(Engine& engine) override;
    const ProcessLauncher& launcher() const { return launcher_; }

protected:
    bool launch(const std::string& address, std::string& error) override;
    void applySleepTimeout(int timeout) override;

private:
    void size(int& w, int& h) const;
    void syncScreenSaver() const;

    ProcessLauncher launcher_;
};

}  // namespace gh
