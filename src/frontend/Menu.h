#pragma once
// The menu scene's controller: switches between its pages (main, garage, level selection,
// settings, rate-us, exit), shows the level progress and the balance, and opens on the garage
// after a level's retry or next.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
}

class Menu : public gh::Component {
    GH_COMPONENT(Menu)
public:
    static constexpr const char* OpenGarage = "carselection";
    static constexpr const char* OpenMain = "Menu";

    gh::Ref<gh::GameObject> settingPanel;
    // The controls page inside the settings: the back key closes it first, as its own back
    // button does, and leaves the settings open.
    gh::Ref<gh::GameObject> controlsPage;
    gh::Ref<gh::GameObject> quitPage;
    gh::Ref<gh::GameObject> menuPage;
    gh::Ref<gh::GameObject> carselectionPage;
    gh::Ref<gh::GameObject> rateUsPage;
    gh::Ref<gh::GameObject> levelSelectionPage;
    gh::Ref<gh::Text> levelNum;
    gh::Ref<gh::Text> Totalcoins;
    static Menu* instance;
    gh::Ref<gh::GameObject> MenuCar;
    // The main page's truck models, truck n at position n - 1; all start inactive.
    std::vector<gh::Ref<gh::GameObject>> cars;

    // The progress label: the open levels (at most every level) over the level count.
    static std::string progressText(int levelsUnlocked);

    void start() override;
    // The back key runs the back cascade.
    void update() override;
    void onDestroy() override;

    void hideAllPages();
    void showMenu();
    void showCarsection();
    void showLevelsection();
    void PlayBtn();
    void Gosettings();
    void SettingClose();
    void rateUs();
    void rateUsNo();
    void GoMoreGames();
    void ExitYes();
    void ExitNo();
    void BackBtn();
    void GoAch();
    void GoLeaderBoard();
    void rateUsYes();
    void Subscribe();
    void fbLike();
    void follow();

    void reflect(gh::Reflect& r) override;

private:
    // The rate-us page in place of the main page, or the main page back.
    void showRateUs(bool open);
    void showSelectedCar();
    void showLabels();
    void playMenuMusic();
};
