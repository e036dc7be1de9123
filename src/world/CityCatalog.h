#pragma once
// What the city keeps for the parts wired around it: the staff employee template and the
// staff customers' materials (for the staff roster), the bicycles standing in the streets (the
// courier's speed-up list) and at the restaurants, the blocks in buying order, the food bin.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class BlockHandler;
class Scene;

class CityCatalog : public Component {
public:
    glm::vec3 startPoint{0.0f};
    TemplateRef staffEmployee;
    std::vector<Material> customerForStaffMaterial;
    std::vector<Ref<GameObject>> streetBicycles;
    std::vector<Ref<GameObject>> restaurantBicycles;
    std::vector<Ref<BlockHandler>> blocks;  // 1, 1.1, 2 ... 6
    std::vector<Ref<Transform>> foodBins;   // one per district that has one, in buying order

    // The scene's catalog, or null for a scene without a city.
    [[nodiscard]] static CityCatalog* Find(const Scene& scene);
};
