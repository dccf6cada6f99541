/*
 * Turns a list of points into a curve and a table of running lengths, sampled when the points are
 * assigned. Queries go the other way: a share of the total length is looked up in the table,
 * becomes a curve parameter, and is evaluated there. The table must therefore match the points,
 * which is why both are rebuilt together.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace gh {

namespace {

// Samples per segment for the length table: enough that speed along the curve stays even.
constexpr int SamplesPerSegment = 16;

glm::vec3 catmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void TweenPath::assign(std::span<const glm::vec3> points) {
    points_.assign(points.begin(), points.end());
    lengths_.clear();
    if (points_.empty()) return;
    const int segments = int(points_.size()) - 1;
    lengths_.push_back(0.0f);
    glm::vec3 last = points_.front();
    // Entry i holds the length up to parameter i / 16, so three points give 33 entries; a single
    // point leaves just the leading zero.
    for (int i = 1; i <= segments * SamplesPerSegment; ++i) {
        const glm::vec3 p = evaluate(float(i) / SamplesPerSegment);
        lengths_.push_back(lengths_.back() + glm::distance(last, p));
        last = p;
    }
}

glm::vec3 TweenPath::evaluate(float u) const {
    const int segments = int(points_.size()) - 1;
    if (segments <= 0) return points_.front();
    // The clamp puts the very end into the last segment: with three points, u = 2 gives i = 1 and
    // t = 1.
    const int i = std::clamp(int(u), 0, segments - 1);
    const float t = u - float(i);
    // The ends repeat their point, so the curve starts and stops on the first and last points.
    const glm::vec3& p0 = points_[size_t(std::max(i - 1, 0))];
    const glm::vec3& p3 = points_[size_t(std::min(i + 2, segments))];
    return catmullRom(p0, points_[size_t(i)], points_[size_t(i + 1)], p3, t);
}

float TweenPath::parameterAt(float s) const {
    const float total = length();
    if (total <= 0.0f) return 0.0f;
    const float want = std::clamp(s, 0.0f, 1.0f) * total;
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
    if (it == lengths_.begin()) return 0.0f;
    if (it == lengths_.end()) return float(lengths_.size() - 1) / SamplesPerSegment;
    const size_t hi = size_t(it - lengths_.begin());
    const float a = lengths_[hi - 1], b = lengths_[hi];
    // Interpolates between two samples: lengths 2 and 4 with 3 wanted give f = 0.5.
    const float f = b > a ? (want - a) / (b - a) : 0.0f;
    return (float(hi - 1) + f) / SamplesPerSegment;
}

glm::vec3 TweenPath::at(float s) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (s >= 1.0f) return points_.back();
    if (s <= 0.0f) return points_.front();
    return evaluate(parameterAt(s));
}

glm::vec3 TweenPath::direction(float s) const {
    if (points_.size() < 2) return glm::vec3(0.0f);
    // A short chord around s, kept inside the path at its ends.
    constexpr float Step = 1.0f / 1024.0f;
    // Limiting the start rather than both ends keeps the chord at full width, so s = 1 measures
    // from 1022/1024 to 1.
    const float a = std::clamp(s - Step, 0.0f, 1.0f - 2.0f * Step);
    const glm::vec3 d = evaluate(parameterAt(a + 2.0f * Step)) - evaluate(parameterAt(a));
    const float len = glm::length(d);
    return len > 1e-6f ? d / len : glm::vec3(0.0f);
}

}  // namespace gh
