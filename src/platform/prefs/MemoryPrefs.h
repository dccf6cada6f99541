#pragma once
// Saved progress that lives only as long as the process: for tests and runs that must leave no file.
#include "platform/prefs/Prefs.h"

namespace gh {

class MemoryPrefs : public Prefs {
protected:
    void changed(const std::string&) override {}
};

}  // namespace gh
