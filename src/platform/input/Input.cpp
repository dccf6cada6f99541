/*
 * Gathers what arrives between frames in queues and turns it into one frame's state. readInput
 * moves the queues over, applies the pointer events, polls the feeders and merges their readings;
 * endFrame then wipes what lasts a single frame. Pointer position, the held flag and touchInUse_
 * carry over between frames.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace gh {

namespace {

float clean(float v, float lo, float hi) {
    // Tested before the clamp because NaN passes through std::clamp unchanged; infinity also
    // becomes 0 instead of the limit.
    if (!std::isfinite(v)) return 0.0f;  // a broken device reading counts as untouched
    return std::clamp(v, lo, hi);
}

// Largest magnitude wins; strictly larger, so the earlier feeder keeps a tie.
void keepLarger(float& current, float candidate) {
    // Signs survive: 0.5 followed by -0.8 gives -0.8.
    if (std::fabs(candidate) > std::fabs(current)) current = candidate;
}

}  // namespace

Input::Input() {
    // These are addresses of members, valid only while this object stays where it is. The order
    // decides ties in merge.
    feeders_ = {&onScreen_, &scripted_};
    readings_.reserve(8);
    queuedEvents_.reserve(16);
    frameEvents_.reserve(16);
    queuedCommands_.reserve(8);
    frameCommands_.reserve(8);
}

void Input::queuePointer(const PointerEvent& event) { queuedEvents_.push_back(event); }

ControlFeeder& Input::addFeeder(std::unique_ptr<ControlFeeder> feeder) {
    // Taken before the move, which leaves the unique_ptr null.
    ControlFeeder& ref = *feeder;
    added_.push_back(std::move(feeder));
    feeders_.push_back(&ref);
    return ref;
}

void Input::removeFeeder(const ControlFeeder& feeder) {
    // The raw pointer goes first, then the owner; a feeder that was added is destroyed here, so
    // the caller's reference is dead afterwards.
    std::erase(feeders_, &feeder);
    std::erase_if(added_, [&](const std::unique_ptr<ControlFeeder>& f) { return f.get() == &feeder; });
}

DrivingControls Input::merge(const DrivingControls* readings, size_t count) {
    DrivingControls out;
    for (size_t i = 0; i < count; ++i) {
        const DrivingControls& r = readings[i];
        keepLarger(out.throttle, clean(r.throttle, 0.0f, 1.0f));
        keepLarger(out.brake, clean(r.brake, 0.0f, 1.0f));
        keepLarger(out.steer, clean(r.steer, -1.0f, 1.0f));
        out.handbrake = out.handbrake || r.handbrake;
        out.nitro = out.nitro || r.nitro;
    }
    return out;
}

void Input::applyPointer(const PointerEvent& e) {
    // Judged before fingers are filtered out below, since they matter here but never move the
    // primary pointer.
    if (e.phase == PointerPhase::Down) touchInUse_ = e.pointer != 0;
    if (e.pointer != 0) return;
    pointerPosition_ = e.position;
    // A press and release queued for the same frame set both went flags and leave held false.
    if (e.phase == PointerPhase::Down) {
        pointerWentDown_ = true;
        pointerHeld_ = true;
    } else if (e.phase == PointerPhase::Up) {
        pointerWentUp_ = true;
        pointerHeld_ = false;
    }
}

void Input::readInput(Engine&) {
    backDown_ = backQueued_;
    backQueued_ = false;
    keyDown_.swap(keyQueued_);
    keyQueued_.clear();
    padDown_.swap(padQueued_);
    padQueued_.clear();
    // Runs before the pointer events, so a finger pressed in the same frame as a key still
    // switches to touch.
    if (!keyDown_.empty() || !padDown_.empty()) touchInUse_ = false;

    // Swap keeps both buffers' capacity: no allocation in steady play.
    frameEvents_.swap(queuedEvents_);
    queuedEvents_.clear();
    for (const PointerEvent& e : frameEvents_) applyPointer(e);
    frameCommands_.swap(queuedCommands_);
    queuedCommands_.clear();

    readings_.clear();
    // Feeders are polled even while controls are forced, so their own state keeps advancing.
    for (ControlFeeder* f : feeders_) readings_.push_back(f->poll());
    controls_ = forced_ ? *forced_ : merge(readings_.data(), readings_.size());
    // Called last, so the listener sees the finished frame.
    if (readListener_) readListener_(*this);
}

void Input::forceControls(const DrivingControls* controls) {
    if (controls) forced_ = *controls;
    else forced_.reset();
}

void Input::endFrame(Engine&) {
    backDown_ = false;
    keyDown_.clear();
    padDown_.clear();
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    frameEvents_.clear();
    frameCommands_.clear();
}

}  // namespace gh
