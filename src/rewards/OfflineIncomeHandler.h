#pragma once
// Income earned while the game is away: its rates per minute, raised as districts are bought,
// and the offline tip rate of each district.
#include <string>
#include <vector>

#include "core/PrefProperty.h"
#include "core/SavedState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OfflineIncomeHandler : public Component {
public:
    static inline Ref<OfflineIncomeHandler> inst;

    std::vector<float> tipsValue;  // offline tips per minute, by district (index 1 = 1.1, 2..6)

    PrefInt IncomeCashPerMinute{store_, "IncomeCashPerMinute", SavedState::IntDefault("IncomeCashPerMinute")};
    PrefFloat IncomeTipPerMinute{store_, "IncomeTipPerMinute",
                                 SavedState::FloatDefault("IncomeTipPerMinute")};
    PrefInt playTime{store_, "playTime", SavedState::IntDefault("playTime")};
    PrefString GameQuitTime{store_, "GameQuitTime", std::string(SavedState::StringDefault("GameQuitTime"))};

protected:
    void Awake() override;

private:
    Preferences* store_ = nullptr;
};
