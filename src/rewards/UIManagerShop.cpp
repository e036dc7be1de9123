// The shop screen: its button, its back button and its counters.
#include <string>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIManager::ShopButtonClick() {
    if (const DataHandler* data = DataHandler::Instance.get()) WriteShopCounters(data->Cash, data->Tip);
    SetShown(offers.shopScreen, true);
    ButtonFeedback();
}

void UIManager::ShopButtonBackClick() {
    SetShown(offers.shopScreen, false);
    ButtonFeedback();
}

void UIManager::WriteShopCounters(int cash, int tip) {
    if (offers.totalCashTextShopScreen) offers.totalCashTextShopScreen->text = std::to_string(cash);
    if (offers.totalTipTextShopScreen) offers.totalTipTextShopScreen->text = std::to_string(tip);
}
