#pragma once
// The courier: its carrying capacity, vehicle body and movement.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerHandler : public Component {
public:
    // Before DataHandler, which writes the saved carrying capacity into the registered player.
    static constexpr int kExecutionOrder = -200;
    static inline Ref<PlayerHandler> Instance;

    int currentFoodCapacity = 0;  // portions per pickup

protected:
    void Awake() override;
};
