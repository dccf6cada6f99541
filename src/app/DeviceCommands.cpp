// Script commands of the device: expect url.
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"

namespace gh {

// Registers the check with a one-argument test and a handler. The handler scans the device's
// requests: an opened one with exactly the given address passes at once, while a refused one does
// not count and shows up in the failure text as "ADDRESS (refused)".
void addDeviceCommands(ScriptRunner& runner) {
    runner.add("expect url", {"expect url ADDRESS", argCount(1), [](ScriptContext& ctx, const ScriptArgs& a) {
        Device* device = ctx.engine().findService<Device>();
        if (!device) return ctx.error("no device service");
        std::string asked;
        for (const Device::UrlRequest& r : device->urlRequests()) {
            if (r.address == a[0].text && r.opened) return ScriptStatus::Ok;
            asked += (asked.empty() ? "" : ", ") + r.address + (r.opened ? "" : " (refused)");
        }
        return ctx.fail("url " + a[0].text, asked.empty() ? "no address asked for" : "asked for " + asked);
    }});
}

}  // namespace gh
