/*
 * Registers components on the given engine, then clears process-wide statics that outlive it;
 * services are not installed here.
 */
#include "TestGame.h"

#include "app/AppServices.h"
#include "common/LevelHandOff.h"
#include "common/TruckStatus.h"
#include "services/SoundManager.h"

namespace gh::test {

void setUpGame(Engine& engine) {
    registerAllComponents(engine.registry());
    resetGameStatics();
}

void resetGameStatics() {
    // An earlier test's level would otherwise carry over.
    LevelHandOff::LevelToGo.clear();
    LevelHandOff::Gonextlevel = false;
    SoundManager::instance = nullptr;
    TruckStatus::instance = nullptr;
}

}  // namespace gh::test
