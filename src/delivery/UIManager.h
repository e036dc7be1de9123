#pragma once
// The game's screens and panels: one manager that every subsystem reaches through its slot.
// Its operations live with the subsystem they serve, each in a UIManager<Area>.cpp of that
// subsystem's folder; this header keeps them all. Which file holds which operations:
//   delivery/UIManager.cpp             the slot and the start-up fill from the saved state
//   delivery/UIManagerOrders.cpp       carried orders (CreateFood)
//   progression/UIManagerCurrency.cpp  counters, praise, the hub badges, developer cash
//   progression/UIManagerHub.cpp       the delivery hub, its tabs and six upgrade rows
//   progression/UIManagerGarage.cpp    the vehicle garage
//   progression/UIManagerMap.cpp       the map screen
//   rewards/UIManagerBanners.cpp       special customers' banners and the pending hides
//   rewards/UIManagerOffers.cpp        the offer buttons, their timers and panels (Update)
//   rewards/UIManagerGrants.cpp        the grants paid once an offer's ad has been watched
//   rewards/UIManagerShop.cpp          the shop screen
//   rewards/UIManagerOffline.cpp       the offline-income panel
//   presentation/UIManagerSettings.cpp the settings screen
// The screen parts (HubScreen, GarageScreen, OffersScreen) are declared in their features'
// folders; their headers hold plain fields and include nothing of the game but the offers'
// button slide, so naming them here pulls in no feature's code.
#include <array>
#include <string>
#include <vector>

#include "core/FoodType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "progression/GarageScreen.h"
#include "progression/HubScreen.h"
#include "rewards/OffersScreen.h"

class AdManager;
class Customer;
class FoodItem;

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    Ref<GameObject> dragToMoveObj;   // the "drag to move" hint of a fresh game
    Ref<GameObject> speedUpAdPanel;  // the offer panel of the speed-up bicycle

    // Special customers and their banners (each banner's animator takes "Close").
    Ref<GameObject> partyOrderAdPanel, vipAdPanel;
    Ref<Customer> currentPartyOrderCustomer, currentVipCustomer;
    Ref<GameObject> currentSpeedUpCycle;
    Ref<Text> randomCoinOfVipInvestorText;
    Ref<GameObject> gameplayAdScreen;     // the offer buttons of the game screen
    Ref<GameObject> mapButtonHomeScreen;  // its first child is the map hint
    void PartyOrderOpenBanner();
    void VipOpenBanner();
    void SpeedUpCycleOpenBanner();
    // Watch buttons: the camera comes back and an ad is asked for; the banner stays until the
    // grant or its close button takes it away.
    void PartyOrderShowAds();
    void VipShowAds();
    void SpeedUpCycleShowAds();
    // Close buttons: the flag goes down, the camera comes back, the banner plays "Close" and
    // goes 0.25 s later.
    void PartyOrderBannerClose();
    void VipBannerClose();
    void SpeedUpCycleBannerClose();
    // Waits `time` seconds, then deactivates `go`, unless CancelPendingHides(go) came first.
    Routine DisableGameobjectAfterSecond(float time, Ref<GameObject> go);
    void CancelPendingHides(const GameObject& go);
    // Ends a camera focus that no open banner explains any more (a banner went away by any road).
    void ReleaseFocusWithoutBanner();
    // Grants, called by the ad service's frame step once a rewarded ad has paid out
    // (rewards/UIManagerGrants.cpp; the offline one in rewards/UIManagerOffline.cpp).
    void Coin2XSuccessMethod();
    void SuperDeliveryAdSuccessMethod();
    void PartyOrderAdShowSuccess();
    void VIPInvestorAdShowSuccess();
    void AutoRefillRewardSuccess();
    void Offline2XRewardSuccess();
    // The offline-income panel's buttons: take the amounts once, or watch an ad to take them twice.
    void OfflineINcomeNoThanksClick();
    void Offline2XRewardClick();

    // Offer buttons, their panels and timers (rewards/UIManagerOffers.cpp), and the shop
    // (rewards/UIManagerShop.cpp).
    OffersScreen offers;
    void Show2XCoinsBtn();
    // Slides the super-delivery button in once two orders are carried and its interval is over.
    void ShowSuperDeliveryBtn();
    void GamePlay2XCoinsClick();
    void WatchAdFor2XCoins();
    void Coin2xBackButton();
    void GamePlaySuperDeliveryBtnClick();
    void WatchAdForSuperDelivery();
    void SuperDeliveryBackButton();
    void AutoRefillAdHomeClick();
    void AutoRefillAdBtnClick();
    void AutoRefillBackClick();
    // The party order paid without an ad; a developer key, never a player's screen.
    void PartyOrderAdSuccessMethod();
    void ShopButtonClick();
    void ShopButtonBackClick();
    // The shop's counters, written with the other counters.
    void WriteShopCounters(int cash, int tip);

    // Carried orders: one entry per load, oldest first (delivery/UIManagerOrders.cpp).
    std::vector<Ref<FoodItem>> allCreatedFoods;
    std::vector<TemplateRef> foodItemTemplates;  // the entry element of each food, by FoodType value
    Ref<Transform> allFoodContainer;             // entry elements are created under it
    // Adds one entry holding the courier's carrying capacity; null (and an error line) when the
    // food has no entry template.
    FoodItem* CreateFood(FoodType ftype);

    float dummyTime2XCoin = 0.0f;  // seconds of the double-coins boost left; it runs while > 0

    // Currency counters and praise (progression/UIManagerCurrency.cpp).
    Ref<Text> totalCashText, totalCashTextUpgradeScreen;
    Ref<Text> totalTipText, totalTipTextUpgradeScreen;
    Ref<Transform> awesomeTextContainer;
    std::vector<std::string> allAwesomeStrings;
    Ref<GameObject> gameplayShopScreen;
    Ref<GameObject> updateAvailableDeliveryHub, updateAvailableDeliveryHubButtonCapacity;
    void UpdateCoinText();
    void ShowAwesomeText();
    void CheckForUpdateAvailableOnDeliveryHub();
    // After a purchase: both badges go down unless a carrying press would buy (on foot, a next
    // level left and cash enough for it).
    void HideUpdateBadgesIfNothingAffordable();
    // Developer buttons, reached from the developer overlay only.
    void CheatCoinAdd();
    void CheatTipsAdd();

    // The map screen (progression/UIManagerMap.cpp).
    Ref<GameObject> mapScreen;
    void MapButtonClick();
    void MapCloseButtonClick();

    // Delivery hub: its screen, tabs and six upgrade rows (progression/UIManagerHub.cpp).
    HubScreen hub;
    void UpgradeButtonClick();
    void DilevryHubBackButton();
    void PlayerContainsButton();
    void StaffContainsButton();
    void VehicleContainsButton();
    void CarryingCapacityUpgradeButton();
    void StaleCapacityUpgradeButton();
    void CountDownCapacityUpgradeButton();
    void EmployeeStaffUpgradeButton();
    void StaleTimeStaffUpgradeButton();
    void CountDownStaffUpgradeButton();
    // Shows every hub and garage row as the stored levels and current vehicle say.
    void FillHubRows();

    // Vehicle garage, the hub's third tab (progression/UIManagerGarage.cpp).
    GarageScreen garage;
    void SkateBoardUpgradeButton();
    void MotorCycleUpgradeButton();
    void ScooterUpgradeButton();
    void BikeUpgradeButton();
    void CarUpgradeButton();
    void VanUpgradeButton();

    // Settings screen.
    Ref<GameObject> settingScreen;
    Ref<Image> soundImage, vibrationImage, notificationImage, smoothEdgesImage;
    Sprite onSprite, offSprite;
    void SettingButton();
    void SettingSoundButton();
    void SettingVibrationButton();
    void SettingNotificationButton();
    void SettingSmoothEdgesButton();
    void SettingCloseButton();
    void SettingPrivacyPolicy();
    void SettingGameCenterButton();
    void SettingSocialLoginButton();
    void SettingAppleLoginButton();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;  // the offer timers

private:
    void ButtonFeedback();
    // An offer's panel button: the panel shows or goes, with the press's feedback.
    void PressPanel(const Ref<GameObject>& panel, bool shown);
    // Shows `on` on the smooth-edges switch and hands it to the renderer's options.
    void ShowSmoothEdges(bool on);
    void BuyUpgrade(int row);
    void ShowUpgradeRow(int row);
    void PressVehicle(int slot);
    void ShowVehicleRow(int slot);
    void MarkSuperseded(int slot);
    // The counters of the currency a purchase was paid with, and the shop's, whose own watch
    // follows the cash only.
    void ShowTotalAfterPurchase(bool tips);
    Routine FillFromSavedState();
    // A special customer's banner with the flag its watch button raises.
    struct OpenOffer {
        Ref<GameObject> banner;
        bool AdManager::*flag;
    };
    [[nodiscard]] std::array<OpenOffer, 3> BannerOffers() const;
    void OpenBanner(const Ref<GameObject>& banner);
    void WatchBanner(bool AdManager::*flag);
    void DismissBanner(const Ref<GameObject>& banner, bool AdManager::*flag);
    void CloseBanner(const Ref<GameObject>& banner);
    [[nodiscard]] bool IsClosing(const GameObject& go) const;
    struct PendingHide {
        Ref<GameObject> go;
        unsigned long long ticket = 0;
    };
    std::vector<PendingHide> pendingHides_;  // hides started and not yet done or cancelled
    unsigned long long nextHideTicket_ = 0;
};
