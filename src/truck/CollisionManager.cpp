/*
 * Turns trigger contacts into two flags, told apart by the tag of the object touched. The back
 * flag has to be up before the front one can be set, while leaving a trigger clears its own flag
 * alone, so a raised front flag outlasts the back one.
 */
#include "truck/CollisionManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

namespace {
constexpr const char* FrontTag = "ParkTriggerFront";
constexpr const char* BackTag = "ParkTriggerBack";
}  // namespace

void CollisionManager::reflect(gh::Reflect& r) {
    r.field("isBackCollided", isBackCollided);
    r.field("isFrontCollided", isFrontCollided);
}

void CollisionManager::start() {
    isBackCollided = false;
    isFrontCollided = false;
}

void CollisionManager::onTriggerStay(gh::Collider& other) {
    const std::string& tag = other.gameObject().tag;
    // Touching the front trigger first does nothing; once a back contact has set its flag, the
    // next stay call for the front passes.
    if (tag == FrontTag && isBackCollided) {
        isFrontCollided = true;
        engine().log().info("frontCollided", isFrontCollided);
    } else if (tag == BackTag) {
        isBackCollided = true;
        engine().log().info("BckCollided", isBackCollided);
    }
}

void CollisionManager::onTriggerExit(gh::Collider& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == FrontTag) {
        isFrontCollided = false;
        engine().log().info("isFrontCollided", isFrontCollided);
    } else if (tag == BackTag) {
        isBackCollided = false;
        engine().log().info("BckCollided", isBackCollided);
    }
}

void CollisionManager::onCollisionEnter(const gh::Collision&) { engine().log().info("collision"); }
