#pragma once
// The device: opening web addresses, quitting, the screen's size and its sleep time-out.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"

namespace gh {

class Engine;

class Device : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Device;
    // Sleep time-outs besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    struct UrlRequest {
        std::string address;
        bool opened;  // false: refused, or the system could not open it
    };

    explicit Device(Engine& engine) : engine_(engine) {}

    // Only http and https addresses go on, as one argument to the system's opener; anything
    // else is refused with a log line. False when nothing was opened.
    bool openUrl(std::string_view address);
    void quit();
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    int sleepTimeout() const { return sleepTimeout_; }
    // NeverSleep, SystemSetting or seconds; anything else reads as SystemSetting.
    void setSleepTimeout(int timeout);

    const std::vector<UrlRequest>& urlRequests() const { return urlRequests_; }

protected:
    // Hands a checked address to the system; false with the reason when it cannot.
    virtual bool launch(const std::string& address, std::string& error) = 0;
    virtual void applySleepTimeout(int timeout) {}
    Engine& engine() const { return engine_; }

private:
    Engine& engine_;
    int sleepTimeout_ = SystemSetting;
    std::vector<UrlRequest> urlRequests_;
};

}  // namespace gh
