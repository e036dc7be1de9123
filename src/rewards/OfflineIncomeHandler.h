#pragma once
// Income earned while the game is away: the play-time counter of this run, the moment the game
// was left, the rates per minute (raised as districts are bought), and the panel that offers
// what was earned at the next start.
#include <string>
#include <vector>

#include "core/PrefProperty.h"
#include "core/SavedState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class OfflineIncomeHandler : public Component, public PrefStore {
public:
    static inline Ref<OfflineIncomeHandler> inst;

    static constexpr int kMinPlaySeconds = 300;  // a shorter run earns nothing at the next start
    static constexpr int kMaxMinutes = 120;      // time away is paid up to two hours
    static constexpr float kQuitTimeRefreshSeconds = 60.0f;
    // Damaged tip rates are held to this before they are multiplied and made whole.
    static constexpr float kMaxTipPerMinute = 100000.0f;

    std::vector<float> tipsValue;  // offline tips per minute, by district (index 1 = 1.1, 2..6)
    int rewardValue = 0;           // cash the panel offers
    int rewardValueTip = 0;        // tips the panel offers
    Ref<GameObject> offlineIncomePanel;
    Ref<Text> cashText, tipText;

    PrefInt IncomeCashPerMinute{*this, "IncomeCashPerMinute", SavedState::IntDefault("IncomeCashPerMinute")};
    PrefFloat IncomeTipPerMinute{*this, "IncomeTipPerMinute", SavedState::FloatDefault("IncomeTipPerMinute")};
    PrefInt playTime{*this, "playTime", SavedState::IntDefault("playTime")};
    PrefString GameQuitTime{*this, "GameQuitTime", std::string(SavedState::StringDefault("GameQuitTime"))};

    // Counts one second of play; stops counting past 301.
    void PlayTimeInvoke();
    // Writes the current moment as the one the game was left.
    void StoreQuitTime();
    [[nodiscard]] bool PanelOpen() const;
    // Closes the panel: its answer, which starts this run's play-time count.
    void ClosePanel();

    // Minutes paid for `awaySeconds` away: whole minutes up to two hours, 0 under one minute
    // (or for a moment in the future).
    [[nodiscard]] static int PaidMinutes(long long awaySeconds) noexcept;
    // The tip for `minutes` at `ratePerMinute`, in single precision and cut to a whole number; a
    // rate that is not a number, negative or absurd is held to 0..kMaxTipPerMinute first.
    [[nodiscard]] static int TipFor(float ratePerMinute, int minutes) noexcept;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Holds a stored tip rate outside 0..kMaxTipPerMinute to the nearest end, with a warning.
    void KeepTipRateInRange();
    // Offers the income of the time since the stored quit time, when the last run was long enough.
    void OfferIncome();
    // Starts this run's play-time count and quit time; until then the last run's stand.
    void StartCounting();
    // Rewrites the shop screen's cash and tip labels when the cash label no longer shows the saved cash.
    void KeepShopCountersCurrent();

    bool paused_ = false;
    bool counting_ = false;  // this run's play time and quit time are being kept
    float refreshIn_ = kQuitTimeRefreshSeconds;
};
