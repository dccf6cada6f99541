// Builds without ALSA (the browser): its messages never arise.
#include "platform/audio/AlsaMessagesToLog.h"

namespace gh {

AlsaMessagesToLog::AlsaMessagesToLog(Log&) {}
AlsaMessagesToLog::~AlsaMessagesToLog() = default;

}  // namespace gh
