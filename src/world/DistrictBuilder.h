#pragma once
// Builds one district under its root "Block_<name>": the block with its spots, templates and
// restaurants, the opening effect (first child) and the "Props" the opening animates, the
// see-through buildings, the food bin (first district), the street bicycles and the ambient actors.
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/CityAnimations.h"
#include "world/CityLayout.h"
#include "world/CityTemplates.h"

class BlockHandler;
class Scene;
class Transform;

struct DistrictBuildInput {
    const CityLayout& layout;
    const CityTemplates& templates;
    const CityAnimations& animations;
};

// `index` is the district's place in buying order. Its street bicycles are added to `bicycles`.
BlockHandler& BuildDistrict(Scene& scene, Transform& cityRoot, std::size_t index,
                            const DistrictBuildInput& input, std::vector<Ref<GameObject>>& bicycles);
