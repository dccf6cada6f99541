#pragma once
// The level-selection page: marks which levels are open, pulses the newest one, shows the
// theme page and scroll position of the player's progress, and starts a level from its button.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Button;
class ScrollView;
}  // namespace gh

class levelselection : public gh::Component {
    GH_COMPONENT(levelselection)
public:
    static constexpr float PulseScale = 1.01f;
    static constexpr float PulseSeconds = 0.9f;
    static constexpr int PageCount = 3;
    static constexpr const char* ClickClip = "buttonsound";

    // The level buttons, level k at position k - 1; each has a child named "Lock".
    std::vector<gh::Ref<gh::Button>> LevelsBtns;
    std::string UnlockImg;
    std::string LockImg;
    std::vector<gh::Ref<gh::GameObject>> themes;
    int index = 1;
    static levelselection* instance;
    gh::Ref<gh::ScrollView> scroll;
    // Where the list rests when each page is turned to, so the page's first level sits at the
    // view's left edge; the scene data match it to the list's layout.
    std::vector<float> pageScroll;
    // Greyed out and passed over by the focus where there is no page to turn to.
    gh::Ref<gh::Button> nextPageButton;
    gh::Ref<gh::Button> prevPageButton;

    // The theme page (1 to 3) that shows the newest open level first.
    static int pageFor(int levelsUnlocked);

    void awake() override;
    void onDestroy() override;

    void loadLevel(int levelNum);
    void nextTheme();
    void PrevTheme();
    void checkLevelLocks();
    void hideThemes();

    void reflect(gh::Reflect& r) override;

private:
    void markLevels(int levelsUnlocked);
    // Keys and pads start on the newest open level: Enter or A on opening the page plays it.
    void focusNewest(int levelsUnlocked);
    void pulse(gh::GameObject& button);
    void showTheme(int page);
    // Only the page buttons that can turn the page are live.
    void markPageButtons();
    // A key press that used the last turn one way hands the focus to the other page button.
    void passFocusOn(gh::Button* focusedBefore);
    // The next or previous page: shown, with the level list scrolled to its levels.
    void turnTo(int page);
    // The click at the main camera; false when the clip or the camera is missing.
    bool playClick();
};
