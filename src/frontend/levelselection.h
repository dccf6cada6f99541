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

class NoticeLine;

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
    // Says why a closed level's button did nothing; each lock carries a RefusalCue (on it or a child) that shakes it.
    gh::Ref<NoticeLine> notice;

    // The theme page (1 to 3) that shows the newest open level first.
    static int pageFor(int levelsUnlocked);
    // The level whose place in the list is at the view's centre at this scroll position: the
    // list is laid out so that the view centred on level k's left edge is at (k - 1) / 25, where
    // the page opens for the newest level k.
    static int levelInView(float scrollPosition);

    void awake() override;
    // A list scrolled by wheel or drag shows the theme of the levels in view.
    void update() override;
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
    // A page button the page change leaves dead hands the focus on.
    void showThemeKeepingFocus(int page);
    // The next or previous page: shown, with the level list scrolled to its levels.
    void turnTo(int page);
    static std::string lockedText(int level, int levelsUnlocked);
    void sayLocked(int levelNum, int levelsUnlocked);
    // The click at the main camera; false when the clip or the camera is missing.
    bool playClick();

    float scrollSeen_ = 0.0f;  // where this page last saw the list, so only a move changes the title
};
