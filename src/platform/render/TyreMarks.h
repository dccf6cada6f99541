#pragma once
// Dark marks a sliding tyre leaves on the ground: a ring of flat quads, the oldest overwritten,
// each fading out over its life. A wheel's mark runs on from where it last was while it slides.
#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/WheelTouch.h"

namespace gh {

class BillboardBatch;

class TyreMarks {
public:
    static constexpr int MaxSegments = 384;
    static constexpr int MaxWheels = 8;
    static constexpr float SlipFrom = 0.3f;   // a wheel sliding less leaves nothing
    static constexpr float Seconds = 12.0f;    // a mark's life
    static constexpr float MinLength = 0.3f;   // metres a wheel moves before its mark grows
    static constexpr float Lift = 0.03f;       // above the ground, so it never fights it

    struct Segment {
        glm::vec3 from{0.0f}, to{0.0f};
        glm::vec3 side{0.0f};  // half the tyre's width, across the mark
        glm::vec4 colour{0.0f};
        double time = -1.0;  // game time it was laid; negative: a free slot
    };

    // The wheel's touch at game time `now`; a null touch (in the air) ends its mark.
    void follow(int wheel, const WheelTouch* touch, double now);
    // A gap in time (a jump in the game clock): every wheel starts a fresh mark.
    void breakAll();
    void addQuads(BillboardBatch& batch, double now) const;
    int liveCount(double now) const;
    const std::array<Segment, MaxSegments>& segments() const { return segments_; }

private:
    struct Track {
        bool marking = false;
        glm::vec3 last{0.0f};
    };
    static glm::vec4 colourOn(const WheelTouch& touch);

    std::array<Segment, MaxSegments> segments_{};
    std::array<Track, MaxWheels> tracks_{};
    int next_ = 0;
};

}  // namespace gh
