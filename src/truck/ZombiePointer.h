#pragma once
// The HUD's pointer to the nearest zombie that counts towards the target: over the zombie while
// it is in view, at the edge of the view pointing its way while it is not. The view is the screen
// less the bands the HUD's own buttons and bars take.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "zombies/Enemy.h"

class ZombiePointer : public gh::Component {
    GH_COMPONENT(ZombiePointer)
public:
    gh::Ref<gh::GameObject> marker;  // a UI element anchored at the middle of a full-screen parent
    gh::Ref<gh::Text> arrow;         // the marker's label, an arrow glyph pointing the way
    // Reference units kept clear at the sides, top and bottom, where the HUD's buttons and bars are:
    // the marker never covers them.
    float sideClear = 170.0f;
    float topClear = 200.0f;
    float bottomClear = 220.0f;
    float overhead = 2.6f;           // metres above the zombie's feet that the pointer marks
    float raise = 40.0f;             // reference units the on-screen marker sits above that point

    void reflect(gh::Reflect& r) override;
    void start() override;
    void lateUpdate() override;

    // The nearest living zombie that can count to the point, or null. Walks the live components
    // each frame: keeping a list of them would allocate as zombies come and go.
    Enemy* nearestTo(const glm::vec3& at) const;
    // Where the marker goes on a canvas of this size for a point given in clip space, and the
    // arrow's direction (a unit vector; down onto the zombie when it is on screen).
    void place(const glm::vec3& ndc, bool behind, const glm::vec2& canvas, glm::vec2& at, glm::vec2& dir) const;

private:
    void show(bool on);
    static const char* glyphFor(const glm::vec2& dir);
};
