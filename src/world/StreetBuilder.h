#pragma once
// Builds what stays in place whichever districts are open: the ground, the roads and the
// fences round the city.
#include "world/CityLayout.h"

class Scene;
class Transform;

void BuildStreets(Scene& scene, Transform& cityRoot, const CityLayout& layout);
