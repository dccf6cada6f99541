#pragma once
// The garage page: browse the trucks one at a time, buy a truck or its upgrade with coins,
// choose its normal or upgraded version, and select it to drive.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Image;
class Text;
}  // namespace gh

class NoticeLine;

class CarSelection : public gh::Component {
    GH_COMPONENT(CarSelection)
public:
    // A browse step: the old model slides out at once, the new one shows ShowCarDelay later,
    // and the step ends ResetDelay after that.
    static constexpr float SlideSeconds = 0.8f;
    static constexpr float NextSlideX = 50.0f;
    static constexpr float PrevSlideX = -55.0f;
    static constexpr float ShowCarDelay = 0.55f;
    static constexpr float ResetDelay = 0.3f;

    gh::Ref<gh::Text> TotalCoins;
    gh::Ref<gh::Image> normalBtn;
    gh::Ref<gh::Image> Advanced;
    std::string normalBtn1;  // the normal tab highlighted
    std::string normalBtn2;  // the normal tab plain
    std::string Advanced1;   // the upgraded tab highlighted
    std::string Advanced2;   // the upgraded tab plain
    int index = 1;
    // The truck models, truck n at position n - 1.
    std::vector<gh::Ref<gh::GameObject>> Cars;
    gh::Ref<gh::GameObject> select;
    gh::Ref<gh::GameObject> upgradebtn;
    gh::Ref<gh::GameObject> upgradeCoinBg;
    gh::Ref<gh::GameObject> coinsCostText;
    gh::Ref<gh::GameObject> LockButton;
    gh::Ref<gh::Text> CoinsText;
    gh::Ref<gh::Text> upgradeCoinsText;
    std::vector<int> CarCost;
    std::vector<int> CarUpgradeCost;
    // Names the truck on show and the damage of its hits (its number), which is what a
    // better truck buys.
    gh::Ref<gh::Text> truckInfo;
    // Says why a buy did nothing; the price labels carry a RefusalCue that shakes them too.
    gh::Ref<NoticeLine> notice;
    static CarSelection* instance;
    bool nextclicked = false;
    bool prevclicked = false;

    void start() override;
    void update() override;
    void onDestroy() override;

    void ShowCarSel();
    void Next();
    void prev();
    void showCar();
    void resetOtherCars();
    void UpdateTruck();
    void Hil8normalBtn();
    void Hil8AdancedBtn();  // sic: scenes
    void normalCar();
    void upgradeCar();
    void UpGradeCar();
    void upgradeBtn();
    void BuyCar();
    void selectCar();

    void reflect(gh::Reflect& r) override;

private:
    // "TRUCK 3   HIT DAMAGE 3".
    static std::string infoText(int truck);
    bool owned() const;
    bool upgraded() const;
    int priceOf(const std::vector<int>& prices) const;
    gh::GameObject* model(int truck) const;
    void slideOut(int truck, float toX);
    // False, logging "NoMoney" and telling the player, when the balance is short of the price.
    bool canAfford(int price, gh::Text* priceLabel);
    static std::string noMoneyText(int missing);
    void sayNoMoney(int missing, gh::Text* priceLabel);
    void spend(int price);
    void showUpgradedVersion();
    // The model on show carries the upgrade kit, or the bumper it is bought with.
    void showKit(bool upgraded);
    void continueWithNextLevel();
};
