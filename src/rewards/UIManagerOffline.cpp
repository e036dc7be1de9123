// The offline-income panel of UIManager: what the game earned while it was away, taken once or,
// after a rewarded ad, twice.
#include "core/DataHandler.h"
#include "core/Money.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "rewards/AdManager.h"
#include "rewards/OfflineIncomeHandler.h"

namespace {

void Credit(OfflineIncomeHandler& income, int times) {
    if (DataHandler* data = DataHandler::Instance.get()) {
        data->Cash = Money::Credited(data->Cash, static_cast<long long>(income.rewardValue) * times);
        data->Tip = Money::Credited(data->Tip, static_cast<long long>(income.rewardValueTip) * times);
    }
}

}  // namespace

void UIManager::OfflineINcomeNoThanksClick() {
    ButtonFeedback();
    OfflineIncomeHandler* income = OfflineIncomeHandler::inst.get();
    if (!income || !income->PanelOpen()) return;
    // A double tapped before an ad was ready must not stay armed for whatever ad pays next.
    AdManager::WithdrawOffer(&AdManager::rewardedOffline2X);
    Credit(*income, 1);
    UpdateCoinText();
    income->ClosePanel();
}

void UIManager::Offline2XRewardClick() {
    ButtonFeedback();
    AdManager::RequestAdFor(&AdManager::rewardedOffline2X);
}

// Pays only while the panel is open: the amounts are taken once, by one of its two ways out.
void UIManager::Offline2XRewardSuccess() {
    OfflineIncomeHandler* income = OfflineIncomeHandler::inst.get();
    if (!income || !income->PanelOpen()) {
        Log::Info("Offline double reward ignored: the offline income was already taken");
        return;
    }
    Credit(*income, 2);
    UpdateCoinText();
    income->ClosePanel();
}
