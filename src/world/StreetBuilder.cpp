/*
 * Builds the fixed parts of the city under the given root: one ground slab, then the roads and the
 * fences, each kind under a node of its own and numbered from 0 in layout order.
 */
#include "world/StreetBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "world/Layers.h"
#include "world/SceneParts.h"

void BuildStreets(Scene& scene, Transform& cityRoot, const CityLayout& layout) {
    using namespace SceneParts;
    // The ground's top is its given height; the slab hangs below it.
    CityBox ground = layout.ground;
    // Works on a copy, so the layout stays as given. A ground at height 0 and 0.5 thick goes to
    // -0.5.
    ground.center.y -= ground.size.y;
    Piece(scene, cityRoot, "Ground", ground, "ground", Layers::Ground);
    GameObject& roads = Node(scene, cityRoot, "Roads");
    for (std::size_t i = 0; i < layout.roads.size(); ++i) {
        Piece(scene, roads.transform(), "Road" + std::to_string(i), layout.roads[i], "road", Layers::Ground);
    }
    GameObject& fences = Node(scene, cityRoot, "Fences");
    for (std::size_t i = 0; i < layout.fences.size(); ++i) {
        Wall(scene, fences.transform(), "Fence" + std::to_string(i), layout.fences[i], "fence");
    }
}
