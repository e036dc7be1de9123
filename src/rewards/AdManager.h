#pragma once
// The rewarded-ad service. Unlike the other managers, a second one removes its own object, so
// a scene holds exactly one ad service.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdManager : public Component {
public:
    static inline Ref<AdManager> instance;

protected:
    void Awake() override;
};
