#pragma once
// A special customer's offer banner. The camera focus on that customer is there for the banner:
// when the banner goes away by whatever road (its buttons, a grant, a hidden screen) and no other
// banner is open, the camera comes back to the courier.
#include "engine/core/Component.h"

class OfferBanner : public Component {
protected:
    void OnDisable() override;
};
