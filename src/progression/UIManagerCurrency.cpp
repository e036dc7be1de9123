// The currency side of UIManager: the cash and tip counters, the praise text of a delivery and
// the one-time delivery-hub intro once the first carrying-capacity upgrade is affordable.
#include <string>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
constexpr const char* kAwesomeTextPath = "UI Resources/AwesomeTexts";
constexpr float kAwesomeTextSeconds = 2.0f;

void Write(const Ref<Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void UIManager::UpdateCoinText() {
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const int cash = data->Cash;
    const int tip = data->Tip;
    Write(totalCashText, cash);
    Write(totalCashTextUpgradeScreen, cash);
    Write(totalTipText, tip);
    Write(totalTipTextUpgradeScreen, tip);
}

void UIManager::ShowAwesomeText() {
    const TemplateRef source = scene().LoadResource(kAwesomeTextPath);
    if (!source) return;
    GameObject& praise = scene().Instantiate(*source, awesomeTextContainer.get());
    if (!allAwesomeStrings.empty() && praise.transform().childCount() > 0) {
        if (Text* label = praise.transform().GetChild(0)->gameObject().GetComponent<Text>()) {
            const int pick = scene().random().Range(0, static_cast<int>(allAwesomeStrings.size()));
            label->text = allAwesomeStrings[static_cast<size_t>(pick)];
        }
    }
    praise.transform().SetLocalPosition(glm::vec3(0.0f));
    scene().Destroy(praise, kAwesomeTextSeconds);
}

void UIManager::CheckForUpdateAvailableOnDeliveryHub() {
    DataHandler* data = DataHandler::Instance.get();
    if (!data || data->IntroUpgrade != 0) return;
    const int level = data->PlayerCapacityUpgradeInt;
    if (level < 0 || level >= static_cast<int>(data->carryingCapacityListPlayer.size())) {
        Log::Info("Delivery hub intro: no carrying-capacity upgrade left to offer");
        return;
    }
    const bool affordable = data->Cash >= data->carryingCapacityListPlayer[static_cast<size_t>(level)].prise;
    SetShown(updateAvailableDeliveryHub, affordable);
    SetShown(updateAvailableDeliveryHubButtonCapacity, affordable);
    if (!affordable) return;
    data->IntroUpgrade = 1;
    SetShown(gameplayShopScreen, true);
}
