/*
 * Loads the theme scene that holds a level and gathers, as text messages, what would keep that
 * level from being won. The check first settles the message prefix, whether a spawner feeds the
 * layout, and the truck's start on the navmesh; the later checks read these from members, so they
 * cannot run before that. A missing scene, layout, navmesh or truck start ends the check early,
 * because the later answers would rest on it. Component data is read by field name through
 * reflection, so a test can put other classes with the same field names in the scene.
 */
#include "LevelData.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "common/LevelTable.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/Navigation.h"
#include "platform/prefs/Prefs.h"

namespace {

// Zombie kinds by their number in the scene data.
constexpr int TimeCarrier = 2, DiffuseCarrier = 4, Walker = 5, Runner = 8;
// The carriers are the unbroken range 0 to 4. The lower bound keeps out the -1 that callers start
// with.
bool isCarrier(int kind) { return kind >= 0 && kind <= DiffuseCarrier; }
// Not a range: 8 lies between these and is the runner, which is counted apart.
bool isDangerous(int kind) { return kind == 6 || kind == 7 || kind == 9; }

// How far an object may stand from the navmesh: agents keep their radius off walls.
constexpr glm::vec3 OnGround{1.2f, 2.5f, 1.2f};
// Wider than OnGround in each direction; used only to find start_, the point that every
// reachability check begins from.
constexpr glm::vec3 TruckGround{3.0f, 4.0f, 3.0f};
// The spawner places its zombies at these whole offsets along x.
constexpr int SpawnFrom = -30, SpawnTo = 30;
// What a spawner adds to the killable zombies in checkCounts, however many templates its list has.
constexpr int SpawnerZombies = 10;

// Runs all the component's reflected fields past the finder; null means none has the name. The
// finder belongs to the caller, so it is still alive while the result is read.
const gh::FieldRef* fieldOf(gh::Component& c, gh::FieldFinder& finder) {
    c.reflect(finder);
    return finder.found();
}

// The zombie component of an object: the one with a kind.
gh::Component* zombieOf(const gh::GameObject& obj, int& kind) {
    // The first component with the field wins. kind is written only on a match, so it keeps the
    // caller's value when null is returned.
    for (const auto& c : obj.components()) {
        gh::FieldFinder f("Ztype");
        if (const gh::FieldRef* r = fieldOf(*c, f)) {
            kind = *static_cast<const int*>(r->ptr);
            return c.get();
        }
    }
    return nullptr;
}

// Null covers a component without the field as well as a field of another kind, so callers can try
// it on each component in turn.
gh::GameObject* objectField(gh::Component& c, const char* name) {
    gh::FieldFinder f(name);
    const gh::FieldRef* r = fieldOf(c, f);
    if (!r || r->kind != gh::FieldKind::Object) return nullptr;
    // The kind test above is what makes this cast from an untyped target valid.
    return static_cast<gh::GameObject*>(r->ref->target(r->ptr));
}

// The objects of a list field of object references; missing entries come back as null.
std::vector<gh::GameObject*> objectList(gh::Component& c, const char* name) {
    std::vector<gh::GameObject*> out;
    gh::FieldFinder f(name);
    const gh::FieldRef* r = fieldOf(c, f);
    // A missing field, a field that is no list and a list of other elements all give an empty
    // result, the same as an empty list.
    if (!r || r->kind != gh::FieldKind::List || r->list->elemKind != gh::FieldKind::Object) return out;
    for (size_t i = 0; i < r->list->size(r->ptr); ++i) {
        const gh::FieldRef e = r->element(i);
        out.push_back(static_cast<gh::GameObject*>(e.ref->target(e.ptr)));
    }
    return out;
}

// Unlike objectList this takes a list of any element kind, since only the length matters; a
// missing field counts as 0.
size_t listSize(gh::Component& c, const char* name) {
    gh::FieldFinder f(name);
    const gh::FieldRef* r = fieldOf(c, f);
    return r && r->kind == gh::FieldKind::List ? r->list->size(r->ptr) : 0;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

LevelFindings LevelData::check(int level) {
    LevelFindings out;
    level_ = level;
    const std::string scene = LevelTable::themeScene(LevelTable::themeOf(level));
    gh::Prefs& prefs = engine_.prefs();
    // The progress is written before the load, so the scene comes up with this level already
    // selected.
    prefs.setInt("selectedLevel", level);
    prefs.setInt("LevelsUnlocked", level);
    prefs.setInt("SelectedCar", 1);
    prefs.setInt("firstTime", 1);
    // The layout's name is known only after the load, so messages up to then carry the scene and
    // level alone.
    where_ = scene + " (level " + std::to_string(level) + ")";
    if (!engine_.loadSceneNow(scene)) {
        // The flag lets a caller tell an absent scene from a broken level. The message must go
        // with it: the level test skips with faults.front().
        out.sceneMissing = true;
        out.faults.push_back(where_ + ": " + engine_.lastLoadError());
        return out;
    }
    GameManager* gm = GameManager::instance;
    // Levels count from 1 and the layouts repeat every five: level 5 gives 4, level 11 gives 0,
    // level 18 gives 2. The bounds test below must come before levels is indexed.
    const size_t layout = size_t((level - 1) % 5);
    if (!gm || layout >= gm->levels.size() || !gm->levels[layout]) {
        out.faults.push_back(where_ + ": no level controller with a layout " + std::to_string(layout));
        return out;
    }
    where_ = scene + ", layout " + quoted(gm->levels[layout]->name) + " (level " + std::to_string(level) + ")";
    // Set before the counting, because both noZombies and checkCounts depend on it.
    spawner_ = isSpawner(gm->InstantiateZombie.get());
    countZombies(out);
    // Decided before any ground is looked at, so a layout with nothing in it yet returns without a
    // fault. With a spawner, zero placed zombies is no reason to stop.
    out.noZombies = out.walkers + out.runners + out.dangerous + out.carriers == 0 && !spawner_;
    if (out.noZombies) return out;
    if (!engine_.nav().hasMesh()) {
        out.faults.push_back(where_ + ": the layout builds no navmesh");
        return out;
    }
    // The tests run left to right: the list must hold a car before its position is read, and
    // nearestPoint then fills start_.
    if (gm->cars.empty() || !gm->cars[0] ||
        !engine_.nav().nearestPoint(gm->cars[0]->transform().position(), TruckGround, start_)) {
        out.faults.push_back(where_ + ": the truck does not start on walkable ground");
        return out;
    }
    // The order of these calls is the order of the messages, which the fixture test compares one
    // by one.
    checkObjects(out);
    checkTargetPoints(out);
    if (spawner_) checkSpawner(out);
    else if (gm->isTragetFreeMode) out.faults.push_back(where_ + ": a target-free level without a spawner");
    checkCounts(out);
    return out;
}

void LevelData::countZombies(LevelFindings& out) const {
    // Objects switched off, themselves or through a parent, are passed over, so only what is
    // active after the load counts.
    for (const auto& o : engine_.objects()) {
        int kind = -1;
        if (o->activeInHierarchy() && zombieOf(*o, kind)) countKind(kind, out);
    }
}

void LevelData::checkObjects(LevelFindings& out) {
    for (const auto& o : engine_.objects()) {
        int kind = -1;
        if (!o->activeInHierarchy() || !zombieOf(*o, kind)) continue;
        checkReachable(*o, isCarrier(kind) ? "carrier" : "zombie", out);
        checkRoute(*o, out);
    }
}

// Adding a comparison adds 0 or 1: kind 4 raises carriers and diffuse, kind 2 raises carriers and
// timeCarriers, kind 0 raises carriers alone. A kind outside the listed ones is counted nowhere.
void LevelData::countKind(int kind, LevelFindings& out) const {
    if (isCarrier(kind)) {
        ++out.carriers;
        out.diffuse += kind == DiffuseCarrier;
        out.timeCarriers += kind == TimeCarrier;
    } else if (isDangerous(kind)) {
        ++out.dangerous;
    } else if (kind == Runner) {
        ++out.runners;
    } else if (kind == Walker) {
        ++out.walkers;
    }
}

void LevelData::checkReachable(const gh::GameObject& obj, const std::string& what, LevelFindings& out) {
    const glm::vec3 at = obj.transform().position();
    glm::vec3 ground;
    gh::Navigation& nav = engine_.nav();
    // ground is meaningful only after this succeeds, so the connection test comes second and an
    // object gets at most one of the two messages.
    if (!nav.nearestPoint(at, OnGround, ground)) {
        out.faults.push_back(where_ + ": " + what + " " + quoted(obj.name) + " does not stand on walkable ground");
    } else if (!nav.connected(start_, ground)) {
        out.faults.push_back(where_ + ": " + what + " " + quoted(obj.name) +
                             " stands on ground the truck cannot reach");
    }
}

void LevelData::checkRoute(const gh::GameObject& zombie, LevelFindings& out) {
    for (const auto& c : zombie.components()) {
        std::vector<gh::GameObject*> points = objectList(*c, "refPoints");
        // The children of a pathparent replace the refPoints list instead of adding to it, so only
        // one of the two routes is checked.
        if (gh::GameObject* parent = objectField(*c, "pathparent")) {
            points.clear();
            for (gh::Transform* child : parent->transform().children()) points.push_back(&child->gameObject());
        }
        for (gh::GameObject* p : points) {
            // Only a refPoints entry can be null here; the children of a parent are real objects.
            if (!p) out.faults.push_back(where_ + ": zombie " + quoted(zombie.name) + " has an empty route point");
            else checkReachable(*p, "route point of " + quoted(zombie.name) + ",", out);
        }
    }
}

void LevelData::checkTargetPoints(LevelFindings& out) {
    int n = 0;
    for (gh::GameObject* p : engine_.findAllWithTag("TargetPoint")) {
        ++n;
        checkReachable(*p, "target point", out);
    }
    if (n < 2) out.faults.push_back(where_ + ": " + std::to_string(n) + " target points, zombies chase two");
}

// Having the field is enough, even with an empty list; checkSpawner reports the empty list. A null
// object gives false, so a level without a spawner passes through.
bool LevelData::isSpawner(gh::GameObject* obj) {
    if (!obj || !obj->activeInHierarchy()) return false;
    for (const auto& c : obj->components()) {
        gh::FieldFinder f("Zombies");
        if (fieldOf(*c, f)) return true;
    }
    return false;
}

// Uses the manager and its spawner object without testing them, so call it only when spawner_ is
// true, which isSpawner grants only to a real object.
void LevelData::checkSpawner(LevelFindings& out) {
    GameManager* gm = GameManager::instance;
    gh::GameObject& spawner = *gm->InstantiateZombie;
    bool templates = false;
    for (const auto& c : spawner.components()) templates = templates || listSize(*c, "Zombies") > 0;
    if (!templates) out.faults.push_back(where_ + ": the spawner " + quoted(spawner.name) + " has no zombies to make");
    // What it makes has no route of its own and walks the level's.
    int routes = 0;
    for (gh::GameObject* route : engine_.findAllWithTag("Route")) {
        for (gh::Transform* point : route->transform().children()) {
            // Counts points, not route objects, so a route without children still leaves this at
            // 0.
            ++routes;
            checkReachable(point->gameObject(), "route point of " + quoted(route->name) + ",", out);
        }
    }
    if (routes == 0)
        out.faults.push_back(where_ + ": the spawner " + quoted(spawner.name) +
                             " makes zombies, but the level has no route for them");
    const glm::vec3 at = spawner.transform().position();
    gh::Navigation& nav = engine_.nav();
    // Tries 60 offsets, -30 to 29, as the upper end is left out. A spawner at x 10 is tried from
    // -20 to 39, with its own y and z.
    for (int dx = SpawnFrom; dx < SpawnTo; ++dx) {
        glm::vec3 ground;
        const glm::vec3 p = at + glm::vec3(float(dx), 0.0f, 0.0f);
        if (!nav.nearestPoint(p, OnGround, ground) || !nav.connected(start_, ground)) {
            out.faults.push_back(where_ + ": the spawner " + quoted(spawner.name) + " would place a zombie at x offset " +
                                 std::to_string(dx) + " off the ground the truck reaches");
            // One bad offset is enough; going on could repeat the message up to 60 times.
            return;
        }
    }
}

// Example: 3 walkers, 1 runner, 2 dangerous zombies and 1 diffuse carrier give 3 + 1 + min(2, 1) =
// 5 killable, and a spawner would make it 15. A target equal to that number still passes.
void LevelData::checkCounts(LevelFindings& out) const {
    GameManager* gm = GameManager::instance;
    // A dangerous zombie dies only to a diffuse hit, and each kill uses the power up.
    const int killable = out.walkers + out.runners + std::min(out.dangerous, out.diffuse) +
                         (spawner_ ? SpawnerZombies : 0);
    if (killable < gm->levelTarget)
        out.faults.push_back(where_ + ": target " + std::to_string(gm->levelTarget) + " but only " +
                             std::to_string(killable) + " zombies can be killed");
    // Too many carriers is as much a fault as too few, since the briefing states an exact number.
    if (out.carriers != gm->LPowerUpCount)
        out.faults.push_back(where_ + ": the briefing announces " + std::to_string(gm->LPowerUpCount) +
                             " power-ups, the layout has " + std::to_string(out.carriers) + " carriers");
    // A countdown level with no carriers at all passes; only carriers without a single time
    // carrier are reported.
    if (gm->isTimerMode && out.carriers > 0 && out.timeCarriers == 0)
        out.faults.push_back(where_ + ": a countdown level whose carriers bring no time");
}
