#pragma once
// The price tag of a district's unlock pad (tag "UnlockCity"); the pad's name says which
// district it sells.
#include "engine/core/Component.h"

class UnlockCityScript : public Component {
public:
    int unlockAmount = 0;  // cash
};
