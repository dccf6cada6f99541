/*
 * Turns wheel contacts into trails of quads. follow() adds a segment to the ring shared by the
 * wheels once a sliding wheel has moved far enough, and addQuads() works out the fade from the
 * time passed, so nothing has to be stepped between frames.
 */
#include "platform/render/TyreMarks.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/render/BillboardBatch.h"

namespace gh {

void TyreMarks::follow(int wheel, const WheelTouch* touch, double now) {
    if (wheel < 0 || wheel >= MaxWheels) return;
    Track& t = tracks_[size_t(wheel)];
    if (!touch || touch->slip < SlipFrom) {
        t.marking = false;
        return;
    }
    const glm::vec3 at = touch->point + touch->normal * Lift;
    if (!t.marking) {
        t.marking = true;
        t.last = at;
        return;
    }
    const glm::vec3 run = at - t.last;
    const float length = glm::length(run);
    // t.last stays put here, so short steps add up: at 0.2 m a call, the second call lays a 0.4 m
    // segment.
    if (length < MinLength) return;
    glm::vec3 across = glm::cross(touch->normal, run / length);
    Segment& s = segments_[size_t(next_)];
    next_ = (next_ + 1) % MaxSegments;
    // Starts where the previous segment ended, so the mark has no gaps along its length.
    s = Segment{t.last, at, across * (0.5f * touch->width), colourOn(*touch), now};
    t.last = at;
}

void TyreMarks::breakAll() {
    for (Track& t : tracks_) t.marking = false;
}

// Darker ground of its own colour on loose ground, rubber on firm ground; a harder slide marks darker.
glm::vec4 TyreMarks::colourOn(const WheelTouch& touch) {
    // Slip 0.65 gives strength 0.5, and so an alpha of 0.675.
    const float strength = std::clamp((touch.slip - SlipFrom) / (1.0f - SlipFrom), 0.0f, 1.0f);
    const glm::vec3 rubber(0.06f, 0.06f, 0.06f);
    const glm::vec3 c = touch.dust.a > 0.0f ? glm::vec3(touch.dust) * 0.3f : rubber;
    return {c, 0.5f + 0.35f * strength};
}

void TyreMarks::addQuads(BillboardBatch& batch, double now) const {
    for (const Segment& s : segments_) {
        if (s.time < 0.0) continue;
        const auto age = float(now - s.time);
        // A negative age means the clock was set back to before the mark was laid.
        if (age < 0.0f || age >= Seconds) continue;
        const glm::vec4 c(glm::vec3(s.colour), s.colour.a * (1.0f - age / Seconds));
        batch.addCorners(s.from - s.side, s.from + s.side, s.to + s.side, s.to - s.side, c, 0.0f);
    }
}

int TyreMarks::liveCount(double now) const {
    return int(std::count_if(segments_.begin(), segments_.end(), [now](const Segment& s) {
        return s.time >= 0.0 && now - s.time >= 0.0 && now - s.time < Seconds;
    }));
}

}  // namespace gh
