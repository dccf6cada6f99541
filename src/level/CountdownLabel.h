#pragma once
// Minutes and seconds of the remaining countdown, as the timer label shows them ("01:40").
#include <string>

struct CountdownLabel {
    float displayMinutes = 0.0f;
    float displaySeconds = 0.0f;
    std::string text;

    // Rounds to the nearest second (ties to even); a negative remainder shows as its magnitude.
    static CountdownLabel of(float revtime);
};
