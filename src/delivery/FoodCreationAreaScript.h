#pragma once
// Sits on a restaurant's pickup volume (tag "FoodCreationArea") and names the restaurant, so
// that whoever walks in can reach it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FactoryHandler;

class FoodCreationAreaScript : public Component {
public:
    Ref<FactoryHandler> factory;
};
