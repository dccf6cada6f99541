/*
 * Gives each zombie kind its splash colour as red, green, blue and alpha; kinds without their own
 * case share the dark red default.
 */
#include "zombies/ZombieSplash.h"

glm::vec4 ZombieSplash::colourOf(ZombieType kind) {
    switch (kind) {
        case ZombieType::RunnerZ: return {0.75f, 0.08f, 0.05f, 0.95f};
        case ZombieType::BlasterZ: return {0.4f, 0.85f, 0.15f, 0.95f};
        case ZombieType::FireZ: return {1.0f, 0.55f, 0.1f, 0.95f};
        case ZombieType::DeformZ: return {0.6f, 0.2f, 0.75f, 0.95f};
        default: return {0.5f, 0.03f, 0.02f, 0.95f};
    }
}
