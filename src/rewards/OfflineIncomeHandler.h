#pragma once
// Income earned while the game is away: its rates per minute, raised as districts are bought,
// and the offline tip rate of each district.
#include <string>
#include <vector>

#include "core/PrefProperty.h"
#include "core/SavedState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OfflineIncomeHandler : public Component, public PrefStore {
public:
    static inline Ref<OfflineIncomeHandler> inst;

    std::vector<float> tipsValue;  // offline tips per minute, by district (index 1 = 1.1, 2..6)

    PrefInt IncomeCashPerMinute{*this, "IncomeCashPerMinute", SavedState::IntDefault("IncomeCashPerMinute")};
    PrefFloat IncomeTipPerMinute{*this, "IncomeTipPerMinute", SavedState::FloatDefault("IncomeTipPerMinute")};
    PrefInt playTime{*this, "playTime", SavedState::IntDefault("playTime")};
    PrefString GameQuitTime{*this, "GameQuitTime", std::string(SavedState::StringDefault("GameQuitTime"))};

protected:
    void Awake() override;
};
