// The shop screen: its button, its back button and its counters.
#include <string>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "presentation/UiStyle.h"

using UiStyle::SetShown;
using UiStyle::Write;

// The counters are written before the screen is shown, so it opens with the current amounts.
// Without a DataHandler it still opens, with whatever the texts held before.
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
    Write(offers.totalCashTextShopScreen, cash);
    Write(offers.totalTipTextShopScreen, tip);
}
