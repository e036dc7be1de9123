#pragma once
// The coin flight that follows a payment: the counters move from what they show to the stored
// totals. Until the flying icons arrive, the counters take the totals at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VFXCoins : public Component {
public:
    static inline Ref<VFXCoins> Instance;

    // The caller has already stored the credited amounts in Cash and Tip.
    void AddCash(int coins, int tips);

protected:
    void Awake() override;
};
