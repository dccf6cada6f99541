// The truck stays in view in every theme. Over a drive through each theme's scenery (the opening
// orbit, then past every prop and backing into it, up to every wall and away, over every ramp, on
// the chase camera and then on the high one), and through the completion orbit in front of each
// prop, no frame of the camera that draws the level has anything static between it and the truck
// (a collider or anything drawn), and none stands with its near plane inside something drawn.
// A zombie straight ahead of the truck shows over the truck's bonnet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <utility>
#include <vector>

#include "SceneryTour.h"
#include "common/LevelTable.h"
#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "support/DrawnScenery.h"
#include "support/RealLevel.h"
#include "truck/PlayerController.h"
#include "truck/SelectedTruck.h"

using namespace gh;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The level of each theme the drive goes through: the one with the most to stand in the way.
int levelOf(int theme) {
    static const int Levels[] = {14, 7, 21, 5, 15, 10, 20, 25};
    return Levels[theme - 1];
}

std::string where(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

// What hides the truck from the camera, or empty when the camera sees it: a collider or a drawn
// thing on the way to the truck's body or its cab, the truck out of the picture, or the camera's
// near plane inside a drawing (the scenery's, or the truck's own: from inside its cab the truck
// is not seen either).
std::string hiddenBy(Engine& e, const test::DrawnScenery& drawn, const Camera& cam, const GameObject& truck) {
    const Transform& t = truck.transform();
    const glm::vec3 eye = cam.transform().position();
    const std::pair<const char*, glm::vec3> points[] = {{"body", t.transformPoint({0.0f, 0.3f, 0.0f})},
                                                        {"cab", t.transformPoint({0.0f, 1.05f, 0.3f})}};
    const std::string from = cam.gameObject().name + " at " + where(eye) + ": ";
    for (const auto& [part, p] : points) {
        RaycastHit hit;
        if (e.findService<Physics>()->raycastStatic(eye, p - eye, glm::length(p - eye), hit))
            return from + "the collider of " + (hit.collider ? hit.collider->gameObject().name : "?") +
                   " stands before the truck's " + part;
        if (const GameObject* o = drawn.blocks(eye, p)) return from + o->name + " hides the truck's " + part;
    }
    const CameraView picture = CameraView::of(cam, CameraView::ReferenceAspect);
    const glm::vec4 middle = picture.projection * picture.view * glm::vec4(t.transformPoint({0.0f, 0.7f, 0.0f}), 1.0f);
    if (middle.w <= 0.0f || std::abs(middle.x) > middle.w || std::abs(middle.y) > middle.w)
        return from + "the truck is out of the picture";
    const float up = cam.nearPlane * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
    const float side = up * CameraView::ReferenceAspect;
    const Transform& view = cam.transform();
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const glm::vec3 corner = eye + view.forward() * cam.nearPlane + view.right() * (sx * side) + view.up() * (sy * up);
            if (const GameObject* o = drawn.blocks(eye, corner)) return from + "the view is inside " + o->name;
            if (test::DrawnScenery::of(truck).blocks(eye, corner)) return from + "the view is inside the truck";
        }
    return "";
}

// Watches every frame's camera; the introductions' help cameras frame a zombie, not the truck.
struct Watch {
    explicit Watch(Engine& e) : engine(e), drawn(test::DrawnScenery::scenery(e)) {}
    Engine& engine;
    const test::DrawnScenery drawn;
    int frames = 0, hidden = 0;
    std::string first;

    void look() {
        const GameManager* gm = GameManager::instance;
        const Camera* cam = CameraView::activeCamera(engine);
        const GameObject* truck = SelectedTruck::find(engine);
        if (!gm || !cam || !truck) return;
        for (const auto& help : {gm->timerPZCam, gm->BlasterPZCam, gm->DiffusePZCam})
            if (help.get() == &cam->gameObject()) return;
        ++frames;
        const std::string why = hiddenBy(engine, drawn, *cam, *truck);
        if (why.empty()) return;
        if (hidden++ == 0) first = "frame " + std::to_string(engine.time().frameCount()) + ", " + why;
    }
};

// The theme's level with its briefing closed. The drive is about the scenery: the truck keeps
// its health, the countdown and the target are out of reach, so the level lasts the whole drive.
bool startLevel(test::RealLevel& play, int theme) {
    if (!play.start(levelOf(theme), 1, LevelTable::themeScene(theme))) return false;
    GameManager::instance->levelTarget = 1000000;
    GameManager::instance->time_to_complete = 1e6f;
    return true;
}

void keepHealth() {
    if (PlayerController::instance) PlayerController::instance->health = PlayerController::instance->maxhealth;
}

class TruckInView : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(TruckInView, NoStaticThingHidesTheTruckOverADriveThroughTheScenery) {
    const int theme = GetParam();
    test::RealLevel play;
    ASSERT_TRUE(startLevel(play, theme)) << play.error();
    Watch watch(play.engine);
    test::SceneryTour tour(play.engine);
    ASSERT_GT(tour.stops(), 3u) << "Theme" << theme << " has little to drive past";
    int onChase = 0, onHigh = 0;
    bool switched = false;
    for (int f = 0; f < 60 * 600 && tour.drive(Frame); ++f) {
        // Half the stops on the chase camera, the rest on the high one.
        if (!switched && tour.visited() * 2 >= tour.stops()) {
            GameManager::instance->switchCam();
            switched = true;
        }
        keepHealth();
        play.frames(1);
        ASSERT_EQ(play.engine.scenes().activeScene(), LevelTable::themeScene(theme));
        const Camera* cam = CameraView::activeCamera(play.engine);
        if (cam && cam->gameObject().name == "Cam1") ++onChase;
        if (cam && cam->gameObject().name == "Cam2") ++onHigh;
        watch.look();
    }
    EXPECT_EQ(tour.visited(), tour.stops()) << "the drive did not end";
    EXPECT_GT(onChase, 600);
    EXPECT_GT(onHigh, 600);
    EXPECT_EQ(watch.hidden, 0) << "Theme" << theme << ": the truck was hidden in " << watch.hidden << " of "
                               << watch.frames << " frames; first " << watch.first;
}

TEST_P(TruckInView, TheCompletionOrbitInFrontOfEachPropKeepsTheTruckInView) {
    const int theme = GetParam();
    test::RealLevel play;
    ASSERT_TRUE(startLevel(play, theme)) << play.error();
    play.frames(6 * 60);  // the opening orbit is over
    Watch watch(play.engine);
    // Where the truck stops: facing each prop 2 m short of it, from the middle of the ground.
    // The orbit starts 3.5 m ahead of the truck and looks back at it from beyond the prop.
    std::vector<std::pair<glm::vec3, glm::vec3>> stands;
    for (const test::SceneryTour::Obstacle& o : test::SceneryTour::obstaclesOf(play.engine)) {
        glm::vec3 toward(o.centre.x, 0.0f, o.centre.z);
        const float half = 0.5f * std::max(o.size.x, o.size.z);
        if (half > 15.0f || glm::length(toward) < 1.0f) continue;  // the walls round the ground
        toward = glm::normalize(toward);
        stands.push_back({o.centre - toward * (half + 2.0f + 2.5f), toward});
    }
    int orbits = 0;
    for (const auto& [stand, toward] : stands) {
        Transform& t = SelectedTruck::find(play.engine)->transform();
        t.setPosition({stand.x, 1.6f, stand.z});
        t.setRotation(glm::quatLookAtRH(toward, glm::vec3(0, 1, 0)));
        // A spot inside another prop is no place for a truck.
        if (watch.drawn.blocks(t.transformPoint({-1.2f, 0.3f, -2.2f}), t.transformPoint({1.2f, 0.3f, 2.2f})) ||
            watch.drawn.blocks(t.transformPoint({1.2f, 0.3f, -2.2f}), t.transformPoint({-1.2f, 0.3f, 2.2f})))
            continue;
        GameManager::instance->LCCam();
        ++orbits;
        for (int f = 0; f < 4 * 60; ++f) {
            keepHealth();
            play.frames(1);
            watch.look();
        }
        ASSERT_EQ(play.engine.scenes().activeScene(), LevelTable::themeScene(theme));
    }
    EXPECT_GT(orbits, 2) << "Theme" << theme << ": no prop to orbit in front of";
    EXPECT_EQ(watch.hidden, 0) << "Theme" << theme << ": the truck was hidden in " << watch.hidden << " of "
                               << watch.frames << " frames of " << orbits << " orbits; first " << watch.first;
}

namespace {

// What keeps the zombie's chest out of the camera's view: the truck's own drawing on the way, or
// the edge of the picture. Empty when it shows.
std::string zombieHidden(const Camera& cam, const test::DrawnScenery& truck, const glm::vec3& chest) {
    const glm::vec3 eye = cam.transform().position();
    if (const GameObject* part = truck.blocks(eye, chest)) return cam.gameObject().name + ": " + part->name + " hides it";
    const CameraView view = CameraView::of(cam, CameraView::ReferenceAspect);
    const glm::vec4 clip = view.projection * view.view * glm::vec4(chest, 1.0f);
    if (clip.w <= 0.0f || std::abs(clip.x) > 0.95f * clip.w || std::abs(clip.y) > 0.95f * clip.w)
        return cam.gameObject().name + ": it is out of the picture";
    return "";
}

}  // namespace

TEST_P(TruckInView, AZombieStraightAheadShowsOverTheTrucksBonnet) {
    const int theme = GetParam();
    test::RealLevel play;
    ASSERT_TRUE(startLevel(play, theme)) << play.error();
    play.frames(6 * 60);  // the opening orbit is over; the truck stands where the level starts it
    GameObject& truck = *SelectedTruck::find(play.engine);
    const Transform& t = truck.transform();
    const test::DrawnScenery truckDrawn = test::DrawnScenery::of(truck);
    // A walker `ahead` metres before the truck's front, looked at one frame later.
    const auto shows = [&](float ahead) {
        constexpr float Nose = 2.8f;  // the truck's front, ahead of its origin
        glm::vec3 at = t.position() + t.forward() * (Nose + ahead);
        at.y = 0.0f;
        GameObject* walker = play.engine.instantiate("zombies/Walker", at, t.rotation());
        if (!walker) return std::string("no walker");
        play.frames(1);
        const Camera* cam = CameraView::activeCamera(play.engine);
        const std::string why = zombieHidden(*cam, truckDrawn, walker->transform().position() + glm::vec3(0, 1, 0));
        play.engine.destroy(*walker);
        play.frames(1);
        return why;
    };
    for (const char* camera : {"Cam1", "Cam2"}) {
        if (std::string(camera) == "Cam2") GameManager::instance->switchCam();
        play.frames(60);
        ASSERT_EQ(CameraView::activeCamera(play.engine)->gameObject().name, camera);
        for (float ahead : {3.0f, 4.0f, 6.0f, 10.0f, 16.0f})
            EXPECT_EQ(shows(ahead), "") << "standing, the zombie " << ahead << " m ahead";
    }
    // Driving at it on the chase camera, which lags behind and so looks lower over the roof.
    GameManager::instance->switchCam();
    DrivingControls gas;
    gas.throttle = 1.0f;
    for (int f = 0; f < 2 * 60; ++f) {
        play.engine.input().scripted().hold(gas, 1);
        play.frames(1);
    }
    ASSERT_GT(VehicleController::active->speedKmh, 20.0f);
    for (float ahead : {4.0f, 8.0f}) {
        play.engine.input().scripted().hold(gas, 2);
        EXPECT_EQ(shows(ahead), "") << "at " << VehicleController::active->speedKmh << " km/h, the zombie " << ahead
                                    << " m ahead";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, TruckInView, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "Theme" + std::to_string(info.param); });
