#pragma once
// Stands in until the main menu and level selection exist: the front page's coin balance and
// PLAY button, and the result screens' way back to the menu.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
}

class QuickPlay : public gh::Component {
    GH_COMPONENT(QuickPlay)
public:
    gh::Ref<gh::Text> coinsText;  // the balance, "totalcoins"
    gh::Ref<gh::Text> levelText;  // the level PLAY starts

    // The newest open level (level 1 before any is recorded) whose theme scene is in the build,
    // so PLAY always reaches a level that can be driven; 0 when no theme scene is built.
    int levelToPlay() const;

    // Runs time again (a level's home button leaves it at 0) and fills the labels.
    void start() override;
    // Starts levelToPlay() through the loading screen, with truck 1 when none is chosen yet.
    void Play();
    void OpenMenu();

    void reflect(gh::Reflect& r) override;
};
