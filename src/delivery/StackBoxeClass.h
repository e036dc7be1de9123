#pragma once
// One carried box: its scene object and the food printed on it.
#include "core/FoodType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct StackBoxeClass {
    Ref<GameObject> go;
    FoodType ft = FoodType::None;
};
