#include "rewards/OfflineIncomeHandler.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "platform/WallClock.h"

namespace {

WallClock::TimePoint Now(const Scene& scene) {
    if (const WallClock* clock = scene.Service<WallClock>()) return clock->Now();
    return WallClock().Now();
}

}  // namespace

void OfflineIncomeHandler::Awake() {
    if (!RegisterSingletonOrStandDown(inst, *this)) return;
    BindPrefs(scene().Service<Preferences>());
    Invokable("PlayTimeInvoke", &OfflineIncomeHandler::PlayTimeInvoke);
}

// Runs once per game start: what the time away earned is computed here and nowhere else, so a
// pause and resume pays nothing.
//
// While the panel waits for its answer the play time and the quit time stay as the last run left
// them: a run that ends before the answer (a kill, a crash, a quit) leaves the offer for the next
// start. The answer starts this run's count.
void OfflineIncomeHandler::Start() {
    if (inst.get() != this) return;
    KeepTipRateInRange();
    if (playTime >= kMinPlaySeconds) OfferIncome();
    if (!PanelOpen()) StartCounting();
}

void OfflineIncomeHandler::StartCounting() {
    playTime = 0;
    InvokeRepeating("PlayTimeInvoke", 1.0f, 1.0f);
    // From here on the stored quit time is this run's, so a crash never pays the time before it.
    StoreQuitTime();
    refreshIn_ = kQuitTimeRefreshSeconds;
    counting_ = true;
}

void OfflineIncomeHandler::KeepTipRateInRange() {
    // An edited save can hold an infinite or absurd rate; the rate the tip is paid at is also the
    // one kept, so the save and the state dump show a number the game can use.
    const float stored = IncomeTipPerMinute;
    if (stored >= 0.0f && stored <= kMaxTipPerMinute) return;
    const float nearest = stored > kMaxTipPerMinute ? kMaxTipPerMinute : 0.0f;
    char text[32] = {};
    std::snprintf(text, sizeof text, "%g", static_cast<double>(stored));
    Log::Warning("saved IncomeTipPerMinute " + std::string(text) + " is outside 0.." +
                 std::to_string(static_cast<int>(kMaxTipPerMinute)) + "; reading " +
                 std::to_string(static_cast<int>(nearest)));
    IncomeTipPerMinute = nearest;
}

void OfflineIncomeHandler::OfferIncome() {
    const std::string stored = GameQuitTime;
    const std::optional<WallClock::TimePoint> quit = WallClock::Parse(stored);
    if (!quit) {
        Log::Warning("No offline income: the quit time " + Log::Quote(stored) + " cannot be read");
        return;
    }
    const long long away = (Now(scene()) - *quit).count();
    Log::Info("Total Minutes : " + std::to_string(away / 60));
    const int minutes = PaidMinutes(away);
    if (minutes == 0) return;
    const long long cash = static_cast<long long>(static_cast<int>(IncomeCashPerMinute)) * minutes;
    rewardValue = static_cast<int>(std::clamp(cash, 0LL, static_cast<long long>(INT_MAX / 2)));
    rewardValueTip = TipFor(IncomeTipPerMinute, minutes);
    if (cashText) cashText->text = std::to_string(rewardValue);
    if (tipText) tipText->text = std::to_string(rewardValueTip);
    if (offlineIncomePanel) offlineIncomePanel->SetActive(true);
}

int OfflineIncomeHandler::PaidMinutes(long long awaySeconds) noexcept {
    if (awaySeconds < 60) return 0;
    return static_cast<int>(std::min<long long>(awaySeconds / 60, kMaxMinutes));
}

int OfflineIncomeHandler::TipFor(float ratePerMinute, int minutes) noexcept {
    const float rate = std::isnan(ratePerMinute) ? 0.0f : std::clamp(ratePerMinute, 0.0f, kMaxTipPerMinute);
    return static_cast<int>(rate * static_cast<float>(minutes));
}

void OfflineIncomeHandler::PlayTimeInvoke() {
    // In the background the game is not being played, even where frames still run.
    if (paused_) return;
    playTime = playTime + 1;
    if (playTime > kMinPlaySeconds + 1) CancelInvoke();
}

void OfflineIncomeHandler::StoreQuitTime() {
    GameQuitTime = WallClock::Format(Now(scene()));
}

// A run that ends without a pause or quit notice (a crash, a kill) still leaves a quit time at
// most a minute old.
void OfflineIncomeHandler::Update() {
    KeepShopCountersCurrent();
    if (paused_ || !counting_) return;
    refreshIn_ -= scene().deltaTime();
    if (refreshIn_ > 0.0f) return;
    refreshIn_ = kQuitTimeRefreshSeconds;
    StoreQuitTime();
}

// Not every payout rewrites the counters (a grant, a cheat, a staff delivery may land while the
// shop is open), so the shop's labels are checked against the save on every frame.
void OfflineIncomeHandler::KeepShopCountersCurrent() {
    UIManager* ui = UIManager::Instance.get();
    const DataHandler* data = DataHandler::Instance.get();
    if (!ui || !data || !ui->offers.totalCashTextShopScreen) return;
    const int cash = data->Cash;
    if (ui->offers.totalCashTextShopScreen->text != std::to_string(cash))
        ui->WriteShopCounters(cash, data->Tip);
}

void OfflineIncomeHandler::OnApplicationPause(bool paused) {
    paused_ = paused;
    if (paused && counting_) StoreQuitTime();
}

void OfflineIncomeHandler::OnApplicationQuit() {
    if (counting_) StoreQuitTime();
}

bool OfflineIncomeHandler::PanelOpen() const {
    return offlineIncomePanel && offlineIncomePanel->activeSelf();
}

void OfflineIncomeHandler::ClosePanel() {
    if (offlineIncomePanel) offlineIncomePanel->SetActive(false);
    if (!counting_ && inst.get() == this) StartCounting();
}
