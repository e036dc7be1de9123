#pragma once
// Builds what opens the districts, outside their roots so that it is there while they are
// closed: the unlock pads (each with its price and, if given, a gate that goes with it), the
// barriers on the walls layer and the unlock effects. Indexed by buying order; the first
// district has none of them, district 1.1 only a pad.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/CityDistricts.h"
#include "world/CityLayout.h"

class Scene;
class Transform;

struct CityOpenings {
    std::array<Ref<GameObject>, CityDistricts::kNames.size()> pads;
    std::array<Ref<GameObject>, CityDistricts::kNames.size()> barriers;
    std::array<Ref<GameObject>, CityDistricts::kNames.size()> effects;

    // Pads, barriers and effects as a fresh game has them: the pad of 1.1 shown, the others
    // hidden until the district before them opens, every barrier up, every effect off.
    [[nodiscard]] static CityOpenings Build(Scene& scene, Transform& cityRoot, const CityLayout& layout);
};
