#pragma once
// Everything the city's files say, read and checked, before any scene object exists.
#include "world/CityLayout.h"
#include "world/CityTuning.h"

struct CityData {
    CityLayout layout;
    CityTuning tuning;
};
