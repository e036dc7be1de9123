#pragma once
// The navigation mesh input of a city: its ground, minus every building, restaurant and fence,
// whether or not the district is open yet (employees only walk in open districts).
#include "engine/navigation/NavMeshInput.h"
#include "world/CityLayout.h"

[[nodiscard]] NavMeshInput CityNavMeshInput(const CityLayout& layout);
