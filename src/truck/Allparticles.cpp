/*
 * Shares its particle settings through a static pointer, which the latest component to start takes
 * over.
 */
#include "truck/Allparticles.h"

Allparticles* Allparticles::instance = nullptr;

void Allparticles::reflect(gh::Reflect& r) {
    r.field("HealthPowerUpParticle", HealthPowerUpParticle);
    r.field("TimePowerUpParticle", TimePowerUpParticle);
    r.field("hitfireParticle", hitfireParticle);
    r.field("hitfireLifetime", hitfireLifetime);
}

void Allparticles::start() { instance = this; }

void Allparticles::onDestroy() {
    // A newer holder may have taken the pointer, and keeps it.
    if (instance == this) instance = nullptr;
}
