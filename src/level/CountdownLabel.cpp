#include "level/CountdownLabel.h"

#include <cmath>
#include <cstdio>

namespace {

// What "%02.0f" makes of a whole, non-negative number, without printf: the label is made every
// frame of a countdown level.
void appendTwoDigits(std::string& out, float whole) {
    if (!(whole < 1e6f)) {  // huge or not a number: leave it to printf
        char buf[64];
        std::snprintf(buf, sizeof buf, "%02.0f", double(whole));
        out += buf;
        return;
    }
    unsigned n = unsigned(whole);
    char digits[8];
    int k = 0;
    do {
        digits[k++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (k < 2) digits[k++] = '0';
    while (k > 0) out += digits[--k];
}

}  // namespace

CountdownLabel CountdownLabel::of(float revtime) {
    CountdownLabel label;
    const float r = std::nearbyint(revtime);  // the default rounding mode sends ties to even
    label.displaySeconds = std::fabs(std::fmod(r, 60.0f));
    label.displayMinutes = std::fabs(std::trunc(r / 60.0f));
    appendTwoDigits(label.text, label.displayMinutes);
    label.text += ':';
    appendTwoDigits(label.text, label.displaySeconds);
    return label;
}
