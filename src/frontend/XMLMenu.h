#pragma once
// The splash: shows for three seconds, then opens the menu scene.
#include "platform/core/Component.h"

class XMLMenu : public gh::Component {
    GH_COMPONENT(XMLMenu)
public:
    void start() override;

private:
    gh::Sequence openMenu();
};
