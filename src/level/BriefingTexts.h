#pragma once
// The briefing panel's three texts: a colon, two tabs and the value.
#include <string>

class BriefingTexts {
public:
    static std::string count(int value);
    // The countdown length in its shortest decimal form, or UNLIMITED without a countdown.
    static std::string time(bool isTimerMode, float seconds);
};
