/*
 * Writes a line to the Text on its own object and schedules Clear() to empty it after the set
 * seconds.
 */
#include "frontend/NoticeLine.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"

void NoticeLine::reflect(gh::Reflect& r) {
    r.field("seconds", seconds);
    r.op("Say", &NoticeLine::Say);
    r.op("Clear", &NoticeLine::Clear);
}

void NoticeLine::Say(const std::string& line) {
    gh::Text* text = getComponent<gh::Text>();
    if (!text) return;
    text->text = line;
    // Otherwise the earlier timer would cut the newer line short: with lines at 0 and 2 seconds,
    // the second would vanish at 2.5.
    cancelInvoke(&NoticeLine::Clear);
    invoke(&NoticeLine::Clear, seconds);
}

void NoticeLine::Clear() {
    if (gh::Text* text = getComponent<gh::Text>()) text->text.clear();
}
