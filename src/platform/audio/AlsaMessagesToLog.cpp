#include "platform/audio/AlsaMessagesToLog.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace gh {

namespace {

Log* alsaLog = nullptr;

void alsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    if (alsaLog) alsaLog->info(std::string("ALSA: ") + text);
}

}  // namespace

// Only while opening: ALSA keeps the handler, and the log goes with the engine.
AlsaMessagesToLog::AlsaMessagesToLog(Log& log) {
    alsaLog = &log;
    snd_lib_error_set_handler(alsaToLog);
}

AlsaMessagesToLog::~AlsaMessagesToLog() {
    snd_lib_error_set_handler(nullptr);
    alsaLog = nullptr;
}

}  // namespace gh
