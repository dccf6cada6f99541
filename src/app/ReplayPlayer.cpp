/*
 * Steps through a tape's runs of like frames and puts their events and controls into the engine.
 * The caller uses prepareFrame() until done(), then playAfter(), then endsAsRecorded() with the
 * hash it reached. A click or script line that fails is logged, and play goes on.
 */
#include "app/ReplayPlayer.h"

#include "app/AreaCommands.h"
#include "app/KeyOperation.h"
#include "app/ObjectPath.h"
#include "app/PrintableText.h"
#include "app/StateHash.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"

namespace gh {

ReplayPlayer::ReplayPlayer(Engine& engine, ReplayTape tape)
    : engine_(engine), tape_(std::move(tape)), script_(engine, 1.0 / 60.0, [] {}) {
    // The full command set is narrowed to the list the tape reader also checks, so what loads and
    // what runs agree.
    addAllCommands(script_, DefaultGlApi);
    script_.keepOnly(ReplayTape::scriptCommands());
}

ReplayPlayer::~ReplayPlayer() { engine_.input().forceControls(nullptr); }

int64_t ReplayPlayer::prepareFrame() {
    // done() must be false here: the index is not checked.
    const ReplayFrame& f = tape_.frames[next_];
    ++frame_;
    // Events belong to a run's first frame: with count 3, played_ is 0, 1, 2 over three calls, so
    // they are applied once.
    if (played_ == 0)
        for (const ReplayEvent& e : f.before) apply(e);
    engine_.input().forceControls(&f.controls);
    if (++played_ == f.count) ++next_, played_ = 0;
    return f.ticks;
}

void ReplayPlayer::playAfter() {
    for (const ReplayEvent& e : tape_.after) apply(e);
}

bool ReplayPlayer::endsAsRecorded(uint64_t hash) const {
    // Without an end hash there is nothing to compare, so the run passes.
    if (!tape_.endHash || hash == *tape_.endHash) return true;
    engine_.log().error("replay: the run ends in state " + StateHash::text(hash) + ", the recording in " +
                        StateHash::text(*tape_.endHash) + ": it played differently");
    return false;
}

void ReplayPlayer::apply(const ReplayEvent& e) {
    Ui* ui = engine_.findService<Ui>();
    switch (e.kind) {
        case ReplayEvent::Kind::Back: engine_.input().pressBack(); break;
        case ReplayEvent::Kind::Pointer: engine_.input().queuePointer(e.pointer); break;
        case ReplayEvent::Kind::Operation: callKeyOperation(engine_, e.name.c_str()); break;
        case ReplayEvent::Kind::Screen:
            if (ui) ui->setScreenSize(e.screen);
            break;
        case ReplayEvent::Kind::Script:
            if (script_.runText(e.name, "replay frame " + std::to_string(frame_)) != 0)
                engine_.log().warning("replay: frame " + std::to_string(frame_) + ": the line did not run: " +
                                      printableText(e.name));
            break;
        case ReplayEvent::Kind::Click: {
            // Looked up only now, as earlier events may have changed the scene.
            GameObject* o = ObjectPath::find(engine_, e.name);
            Button* b = o ? o->getComponent<Button>() : nullptr;
            // The run has gone another way than the one recorded; say where, and play on.
            if (!b || !ui || !ui->click(*b))
                engine_.log().warning("replay: frame " + std::to_string(frame_) + ": no usable button " +
                                      printableText(e.name));
            break;
        }
    }
}

}  // namespace gh
