#include "level/CountdownLabel.h"

#include <cmath>
#include <cstdio>

CountdownLabel CountdownLabel::of(float revtime) {
    CountdownLabel label;
    const float r = std::nearbyint(revtime);  // the default rounding mode sends ties to even
    label.displaySeconds = std::fabs(std::fmod(r, 60.0f));
    label.displayMinutes = std::fabs(std::trunc(r / 60.0f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02.0f:%02.0f", double(label.displayMinutes), double(label.displaySeconds));
    label.text = buf;
    return label;
}
