/*
 * Re-reads the goal's position on every repeat, so a moving Goal is followed; a repeat without a
 * Goal or an agent does nothing and the next one tries again.
 */
#include "zombies/movePlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
constexpr float Period = 1.0f;
}

void movePlayer::reflect(gh::Reflect& r) {
    r.field("Goal", Goal);
    r.op("navigation", &movePlayer::navigation);
}

void movePlayer::start() { invokeRepeating(&movePlayer::navigation, Period, Period); }

void movePlayer::navigation() {
    gh::NavMeshAgent* agent = getComponent<gh::NavMeshAgent>();
    if (Goal && agent) agent->setDestination(Goal->transform().position());
}
