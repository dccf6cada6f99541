/*
 * Builds a tape through two engine listeners: clicks collect in pending_, and each input read
 * closes a frame that takes the list with it. Operations and script lines noted from outside join
 * the same list, so their order is kept. finish() makes the leftovers the tape's last presses.
 */
#include "app/ReplayRecorder.h"

#include "app/GameVersion.h"
#include "app/ObjectPath.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"

namespace gh {

ReplayRecorder::ReplayRecorder(Engine& engine, uint64_t seed, const std::string& scene, uint64_t data)
    : engine_(engine) {
    tape_.version = gameVersion();
    tape_.data = data;
    tape_.seed = seed;
    tape_.scene = scene;
    Prefs& prefs = engine.prefs();
    for (const std::string& key : prefs.keys()) tape_.progress.emplace_back(key, *prefs.find(key));
    if (Ui* ui = engine.findService<Ui>())
        ui->setClickListener([this](Button& b) { pending_.push_back(ReplayEvent::click(ObjectPath::of(b.gameObject()))); });
    engine.input().setReadListener([this](const Input& input) {
        // screen_ starts at zero, so the first read records the real size too.
        if (Ui* ui = engine_.findService<Ui>(); ui && ui->screenSize() != screen_) {
            screen_ = ui->screenSize();
            pending_.push_back(ReplayEvent::screenSize(screen_));
        }
        if (input.backPressed()) pending_.push_back(ReplayEvent::back());
        for (const PointerEvent& p : input.pointerEvents()) pending_.push_back(ReplayEvent::pointerEvent(p));
        tape_.addFrame(ReplayFrame{engine_.time().unscaledDeltaTicks(), input.controls(), std::move(pending_)});
        // A moved-from vector has unspecified contents; clearing makes it empty for the next
        // frame.
        pending_.clear();
    });
}

// The listeners capture this, so they must go before the object does.
ReplayRecorder::~ReplayRecorder() {
    if (Ui* ui = engine_.findService<Ui>()) ui->setClickListener(nullptr);
    engine_.input().setReadListener(nullptr);
}

const ReplayTape& ReplayRecorder::finish(uint64_t endHash) {
    tape_.after = std::move(pending_);
    pending_.clear();
    tape_.endHash = endHash;
    return tape_;
}

// Not filtered: a line for which scriptCommandOf() is empty would make fromText() refuse the saved
// tape.
void ReplayRecorder::noteScriptLine(const std::string& line) { pending_.push_back(ReplayEvent::scriptLine(line)); }

void ReplayRecorder::noteOperation(const std::string& name) {
    pending_.push_back(ReplayEvent::operation(name));
}

}  // namespace gh
