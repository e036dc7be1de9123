#pragma once
// Income earned while the game is away: its rates per minute, raised as districts are bought,
// and the offline tip rate of each district.
#include <vector>

#include "core/PrefProperty.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OfflineIncomeHandler : public Component, public PrefStore {
public:
    static inline Ref<OfflineIncomeHandler> inst;

    std::vector<float> tipsValue;  // offline tips per minute, by district (index 1 = 1.1, 2..6)

    PrefInt IncomeCashPerMinute{*this, "IncomeCashPerMinute", 1};
    PrefFloat IncomeTipPerMinute{*this, "IncomeTipPerMinute", 0.33f};
    PrefInt playTime{*this, "playTime", 0};
    PrefString GameQuitTime{*this, "GameQuitTime", ""};

protected:
    void Awake() override;
};
