/*
 * Checks address and sleep time-out requests before the concrete device acts on them through
 * launch and applySleepTimeout.
 */
#include "platform/device/Device.h"

#include "platform/core/Engine.h"
#include "platform/device/WebAddress.h"

namespace gh {

bool Device::openUrl(std::string_view address) {
    std::string reason;
    bool opened = false;
    if (!WebAddress::check(address, reason)) {
        engine_.log().warning("refused to open \"" + WebAddress::printable(address) + "\": " + reason);
    } else if (!launch(std::string(address), reason)) {
        engine_.log().warning("could not open \"" + std::string(address) + "\": " + reason);
    } else {
        opened = true;
    }
    // Refused and failed requests are recorded too, with opened false.
    urlRequests_.push_back({std::string(address), opened});
    return opened;
}

void Device::quit() { engine_.quit(); }

void Device::setSleepTimeout(int timeout) {
    // Zero and unknown negatives are replaced: 30 stays 30, while 0 or -7 becomes SystemSetting.
    // The value is stored before the hook runs, since an override may read it back.
    if (timeout <= 0 && timeout != NeverSleep && timeout != SystemSetting) {
        engine_.log().warning("sleep time-out " + std::to_string(timeout) + " is not one; using the system's");
        timeout = SystemSetting;
    }
    sleepTimeout_ = timeout;
    applySleepTimeout(timeout);
}

}  // namespace gh
