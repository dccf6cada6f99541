#pragma once
// The device of a windowed run: the desktop's, or in a web page the browser's.
#include <memory>

#include "platform/device/Device.h"

namespace gh {

std::unique_ptr<Device> makeWindowedDevice(Engine& engine);

}  // namespace gh
