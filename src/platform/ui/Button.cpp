#include "platform/ui/Button.h"

#include "platform/core/Engine.h"

namespace gh {

void Button::run(const std::vector<Binding>& list, const char* event) {
    // By index and on a live check: a bound operation may edit the list or end the button.
    for (size_t i = 0; i < list.size() && alive(); ++i)
        list[i].invoke(engine().log(), gameObject().name + " " + event);
}

}  // namespace gh
