#pragma once
// Scheduled calls by member and running sequences, on scaled time.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace gh {

class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void addInvoke(Component& owner, const InvokeKey& key, std::function<void()> fn, int64_t delayTicks,
                   int64_t repeatTicks);
    // Cancels one member's calls, or all of the owner's when key is null.
    void cancelInvoke(const Component& owner, const InvokeKey* key);
    bool isInvoking(const Component& owner, const InvokeKey& key) const;

    void startSequence(Component& owner, Sequence::Handle h);
    void stopSequences(const Component& owner);

    // Runs the calls that are due and resumes the sequences whose waits are over.
    void runDue();

    int64_t now() const;
    int64_t frame() const;

private:
    struct Timer {
        Component* owner;
        std::shared_ptr<LifeToken> life;
        InvokeKey key;
        int64_t due;
        int64_t repeat;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Running {
        Component* owner;
        std::shared_ptr<LifeToken> life;
        Sequence::Handle handle;
    };
    void resume(Running& r);
    bool ready(const Sequence::Handle& h) const;

    const Time& time_;
    std::vector<Timer> timers_;
    std::vector<Running> running_;
    // Sequences whose step is running now (nested when one starts another): not destroyed under themselves.
    std::vector<Sequence::Handle> resuming_;
};

}  // namespace gh
