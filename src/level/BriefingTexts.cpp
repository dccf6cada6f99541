/*
 * Puts one shared lead before each briefing value; without a countdown the seconds argument is
 * ignored.
 */
#include "level/BriefingTexts.h"

#include "platform/core/Log.h"

namespace {
constexpr const char* Lead = ":\t\t";
}

std::string BriefingTexts::count(int value) { return Lead + std::to_string(value); }

std::string BriefingTexts::time(bool isTimerMode, float seconds) {
    if (!isTimerMode) return std::string(Lead) + "UNLIMITED";
    return Lead + gh::toLogText(seconds);
}
