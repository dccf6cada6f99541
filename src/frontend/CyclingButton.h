#pragma once
// A settings button that steps a saved choice on through a list, round and round, its label saying
// which is on. Whoever uses the choice reads the key every frame, so a click counts at once.
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
}

class CyclingButton : public gh::Component {
public:
    gh::Ref<gh::Text> label;

    void Cycle();
    // The choice after now; a value the list does not hold (edited by hand) starts the round again.
    static int nextSetting(std::span<const int> choices, int now);

    void start() override;
    void reflect(gh::Reflect& r) override;

protected:
    virtual const char* key() const = 0;
    virtual std::span<const int> choices() const = 0;
    virtual std::string textFor(int setting) const = 0;

private:
    void showLabel();
};
