/*
 * Marks one zombie at a time on the HUD. Each late update checks that a level is being played,
 * takes the countable zombie nearest the truck, projects a point above it onto the canvas, and
 * lets place() choose between a spot over the zombie and one at the view's edge. The direction
 * that place() returns then selects the arrow glyph. The target is chosen afresh each frame, so a
 * missing truck, camera, canvas or zombie simply hides the marker.
 */
#include "truck/ZombiePointer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Canvas.h"

void ZombiePointer::reflect(gh::Reflect& r) {
    r.field("marker", marker);
    r.field("arrow", arrow);
    r.field("sideClear", sideClear);
    r.field("topClear", topClear);
    r.field("bottomClear", bottomClear);
    r.field("overhead", overhead);
    r.field("raise", raise);
}

void ZombiePointer::start() { show(false); }

Enemy* ZombiePointer::nearestTo(const glm::vec3& at) const {
    Enemy* best = nullptr;
    float bestDistance = 0.0f;
    for (Enemy* e : engine().liveComponentsOf<Enemy>()) {
        // Relies on the order of ZombieType: kinds listed before NormalEnenmy are passed over, as
        // are dead zombies and those inactive in the scene.
        if (e->isdead || e->Ztype < ZombieType::NormalEnenmy || !e->gameObject().activeInHierarchy()) continue;
        const float d = glm::distance(e->transform().position(), at);
        if (!best || d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

void ZombiePointer::lateUpdate() {
    const GameManager* gm = GameManager::instance;
    const VehicleController* truck = VehicleController::active.get();
    const gh::Camera* camera = gh::CameraView::activeCamera(engine());
    const gh::Canvas* canvas = marker ? marker->getComponentInParent<gh::Canvas>() : nullptr;
    // The pause panel sits on the HUD; a marker on top would cover its buttons.
    const bool paused = gm && gm->PausePanel && gm->PausePanel->activeInHierarchy();
    const bool playing =
        gm && gm->ingameHud && gm->ingameHud->activeInHierarchy() && !gm->islevelCompleted && !paused;
    // The walk over all zombies is skipped unless a level is running with a truck in play.
    Enemy* target = playing && truck ? nearestTo(truck->transform().position()) : nullptr;
    if (!target || !camera || !canvas) return show(false);

    const glm::vec2 screen(float(engine().device().screenWidth()), float(engine().device().screenHeight()));
    // Pixels divided by the canvas scale give reference units, the measure of raise and the clear
    // bands: 2880x1620 at scale 1.5 becomes 1920x1080.
    const glm::vec2 size = screen / canvas->scaleFor(screen);
    const gh::CameraView view = gh::CameraView::of(*camera, screen.x / screen.y);
    const glm::vec4 clip = view.projection * view.view *
                           glm::vec4(target->transform().position() + glm::vec3(0.0f, overhead, 0.0f), 1.0f);
    // A w close to zero counts as behind too, so place() takes the edge branch instead of trusting
    // a point divided by almost nothing.
    const bool behind = clip.w <= 1e-4f;
    // Behind the camera the projection mirrors; over |w| the point keeps its side.
    const glm::vec3 ndc = glm::vec3(clip) / std::max(std::abs(clip.w), 1e-4f);
    glm::vec2 at, dir;
    place(ndc, behind, size, at, dir);
    marker->transform().setLocalPosition(glm::vec3(at, 0.0f));
    const char* glyph = glyphFor(dir);
    if (arrow && arrow->text != glyph) arrow->text = glyph;  // a changed label is laid out again
    show(true);
}

void ZombiePointer::place(const glm::vec3& ndc, bool behind, const glm::vec2& canvas, glm::vec2& at,
                          glm::vec2& dir) const {
    const glm::vec2 half = canvas * 0.5f;
    const glm::vec2 p(ndc.x * half.x, ndc.y * half.y);
    // The view the marker keeps to, around the middle of the screen.
    const glm::vec2 low = glm::min(glm::vec2(-half.x + sideClear, -half.y + bottomClear), glm::vec2(-1.0f));
    // The limits of -1 and 1 keep the middle of the screen inside the rectangle even when the
    // bands exceed a small canvas, so the edge distances below stay positive.
    const glm::vec2 high = glm::max(glm::vec2(half.x - sideClear, half.y - topClear), glm::vec2(1.0f));
    const glm::vec2 over = p + glm::vec2(0.0f, raise);
    if (!behind && over.x >= low.x && over.x <= high.x && over.y >= low.y && over.y <= high.y) {
        at = over;
        dir = {0.0f, -1.0f};
        return;
    }
    // Out of view: out from the middle towards the zombie, stopped at the view's edge.
    dir = glm::length(p) > 1e-3f ? glm::normalize(p) : glm::vec2(0.0f, -1.0f);
    // Distance along dir to the side edge and to the top or bottom edge; the shorter one stops the
    // marker. On a 1920x1080 canvas with the default bands, high is (790, 340), so dir (0.6, 0.8)
    // gives about 1317 and 425 and the marker lands at (255, 340). An axis that dir hardly moves
    // along gets 1e9 and so loses to the other.
    const float sx = std::abs(dir.x) > 1e-6f ? (dir.x > 0.0f ? high.x : -low.x) / std::abs(dir.x) : 1e9f;
    const float sy = std::abs(dir.y) > 1e-6f ? (dir.y > 0.0f ? high.y : -low.y) / std::abs(dir.y) : 1e9f;
    at = dir * std::min(sx, sy);
}

const char* ZombiePointer::glyphFor(const glm::vec2& dir) {
    // Eight arrows, counter-clockwise from pointing right.
    static const char* const Arrows[8] = {"\u2192", "\u2197", "\u2191", "\u2196",
                                          "\u2190", "\u2199", "\u2193", "\u2198"};
    const float turns = std::atan2(dir.y, dir.x) / (2.0f * 3.14159265f);
    // Rounds to the nearest eighth of a turn. Straight down is -0.25 turns, so k is -2, and the
    // wrap below makes it 6, the down arrow; a plain % would leave it negative.
    const int k = int(std::lround(turns * 8.0f));
    return Arrows[((k % 8) + 8) % 8];
}

void ZombiePointer::show(bool on) {
    if (marker && marker->activeSelf() != on) marker->setActive(on);
}
