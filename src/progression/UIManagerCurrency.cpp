// The currency side of UIManager: the cash and tip counters, the praise text of a delivery and
// the one-time delivery-hub intro once the first carrying-capacity upgrade is affordable.
#include <optional>
#include <string>

#include "core/DataHandler.h"
#include "core/UpgradeLevel.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/SoundManager.h"
#include "presentation/UiStyle.h"
#include "presentation/VibrationManager.h"

using UiStyle::SetShown;
using UiStyle::Write;

namespace {
constexpr const char* kAwesomeTextPath = "UI Resources/AwesomeTexts";
constexpr float kAwesomeTextSeconds = 2.0f;
constexpr int kCheatAmount = 250;

}  // namespace

// Writes the stored totals straight to the labels of both screens and to the shop counters, with
// no counting up.
void UIManager::UpdateCoinText() {
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const int cash = data->Cash;
    const int tip = data->Tip;
    Write(totalCashText, cash);
    Write(totalCashTextUpgradeScreen, cash);
    Write(totalTipText, tip);
    Write(totalTipTextUpgradeScreen, tip);
    WriteShopCounters(cash, tip);
}

// Spawns a praise object under its container and leaves its removal to a delayed Destroy, so
// nobody has to keep track of it. A missing resource shows nothing.
void UIManager::ShowAwesomeText() {
    const TemplateRef source = scene().LoadResource(kAwesomeTextPath);
    if (!source) return;
    GameObject& praise = scene().Instantiate(*source, awesomeTextContainer.get());
    // With no strings to choose from, or no child to carry the label, the template's own text
    // stays.
    if (!allAwesomeStrings.empty() && praise.transform().childCount() > 0) {
        if (Text* label = praise.transform().GetChild(0)->gameObject().GetComponent<Text>()) {
            // The pick is used as an index, so this relies on the integer Range excluding its
            // upper bound.
            const int pick = scene().random().Range(0, static_cast<int>(allAwesomeStrings.size()));
            label->text = allAwesomeStrings[static_cast<size_t>(pick)];
        }
    }
    praise.transform().SetLocalPosition(glm::vec3(0.0f));
    scene().Destroy(praise, kAwesomeTextSeconds);
}

// Runs after cash changes and purchases until the intro has fired once; from then on the stored
// IntroUpgrade flag ends it at the first check.
void UIManager::CheckForUpdateAvailableOnDeliveryHub() {
    DataHandler* data = DataHandler::Instance.get();
    if (!data || data->IntroUpgrade != 0) return;
    const int level = data->PlayerCapacityUpgradeInt;
    // With every carrying level bought there is nothing to introduce.
    const std::optional<int> price = UpgradeLevel::NextPrice(data->carryingCapacityListPlayer, level);
    if (level < 0 || !price) return;
    const bool affordable = data->Cash >= *price;
    SetShown(updateAvailableDeliveryHub, affordable);
    SetShown(updateAvailableDeliveryHubButtonCapacity, affordable);
    // The flag stays 0 here, so a later call tries again. With a price of 100, cash of 80 hides
    // both badges and returns, while cash of 100 goes on to fire the intro.
    if (!affordable) return;
    data->IntroUpgrade = 1;
    SetShown(gameplayShopScreen, true);
}

// A badge promises that a press buys: on a vehicle the carrying row refuses every press, however
// much cash is left.
void UIManager::HideUpdateBadgesIfNothingAffordable() {
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const int level = data->PlayerCapacityUpgradeInt;
    const bool onFoot = data->pd.CurrentVehicle == 0;
    const std::optional<int> price = UpgradeLevel::NextPrice(data->carryingCapacityListPlayer, level);
    // This method only hides badges; showing them is left to the intro check. Cash equal to the
    // price is enough to keep them.
    if (onFoot && level >= 0 && price && data->Cash >= *price) return;
    SetShown(updateAvailableDeliveryHub, false);
    SetShown(updateAvailableDeliveryHubButtonCapacity, false);
}

// `tips` names the currency just spent, and only that pair of labels is rewritten. The shop
// counters take both totals in either case.
void UIManager::ShowTotalAfterPurchase(bool tips) {
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    if (tips) {
        Write(totalTipText, data->Tip);
        Write(totalTipTextUpgradeScreen, data->Tip);
    } else {
        Write(totalCashText, data->Cash);
        Write(totalCashTextUpgradeScreen, data->Cash);
    }
    WriteShopCounters(data->Cash, data->Tip);
}

void UIManager::CheatCoinAdd() {
    if (SoundManager* sound = SoundManager::inst.get()) sound->ButtonPressSound();
    if (DataHandler* data = DataHandler::Instance.get()) data->Cash += kCheatAmount;
    UpdateCoinText();
    // The added cash may reach the first carrying price, so the intro is checked here.
    CheckForUpdateAvailableOnDeliveryHub();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}

// Unlike the cash cheat it skips the intro check, since that depends on cash alone.
void UIManager::CheatTipsAdd() {
    if (SoundManager* sound = SoundManager::inst.get()) sound->ButtonPressSound();
    if (DataHandler* data = DataHandler::Instance.get()) data->Tip += kCheatAmount;
    UpdateCoinText();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}
