#pragma once
// Builds one restaurant, relative to its pickup area: the building, the pickup volume with its
// FoodCreationAreaScript, the employees' standing point, the creation-area node, the
// first-visit customer spot, the speed-up bicycle, the progress bar and the intro panel. The
// restaurant joins its block's lists.
#include <glm/vec4.hpp>

#include "world/CityLayout.h"

class BlockHandler;
class FactoryHandler;
class GameObject;
class Image;
class Scene;
class Transform;

// The restaurant bar's look as a ring on a world canvas at `at`, for other things that fill
// while the courier stands in them. The holder starts hidden.
struct FillRing {
    Image& fill;
    GameObject& holder;
};
FillRing BuildFillRing(Scene& scene, Transform& parent, const glm::vec3& at);

FactoryHandler& BuildRestaurant(Scene& scene, Transform& parent, BlockHandler& block,
                                const CityRestaurant& restaurant, const RestaurantShape& shape,
                                const glm::vec4& foodColor);
