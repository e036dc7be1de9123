/*
 * Turns one district record of the city layout into scene objects under a root of its own.
 * BuildDistrict creates the root and its BlockHandler, then runs one helper per group of objects.
 * The helpers read the layout, and those for restaurants and spots also store references in the
 * block, while street bicycles go to a list the caller owns. The intro spots, restaurant arrow and
 * food bin are left out when the record has none.
 */
#include "world/DistrictBuilder.h"

#include <string>

#include "core/TagHandler.h"
#include "delivery/BlockHandler.h"
#include "delivery/FoodBin.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "presentation/DisableafterSeconds.h"
#include "world/AmbientBuilder.h"
#include "world/CityDistricts.h"
#include "world/CityGeometry.h"
#include "world/Layers.h"
#include "world/RestaurantBuilder.h"
#include "world/SceneParts.h"
#include "world/SoundBank.h"

namespace {

using namespace SceneParts;

constexpr float kOpeningEffectSeconds = 3.0f;
constexpr glm::vec4 kEffectColor{1.0f, 0.9f, 0.3f, 1.0f};
constexpr glm::vec4 kTreeColor{0.25f, 0.6f, 0.25f, 1.0f};
constexpr glm::vec4 kArrowColor{0.2f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kBicycleColor{0.95f, 0.75f, 0.1f, 1.0f};
constexpr glm::vec4 kFoodBinColor{0.18f, 0.55f, 0.32f, 1.0f};
constexpr glm::vec3 kFoodBinRing{0.0f, 2.6f, 0.0f};  // over the bin, under the camera's eye line
constexpr float kGoalMarkerScale = 1.5f;             // seen from high above, a smaller one reads as a dot
constexpr glm::vec3 kTreeSize{1.2f, 3.0f, 1.2f};
constexpr glm::vec3 kBicycleVolume{1.4f, 1.5f, 2.2f};

// The pad of district 1.1 shows this when it is bought; it switches itself off again.
void AddOpeningEffect(Scene& scene, GameObject& root) {
    GameObject& effect = Node(scene, root.transform(), "OpeningEffect", glm::vec3(0.0f, 1.0f, 0.0f));
    Look(effect, "particles", Paint("opening-effect", kEffectColor));
    // The delay is set before the effect is switched off, so it is already in place when the
    // effect is first shown.
    effect.AddComponent<DisableafterSeconds>().second = kOpeningEffectSeconds;
    effect.SetActive(false);
}

// The Animator sits on the holder and not on the trees, so one controller moves the whole group.
// The layout gives just a position per tree; size and colour are the same for all of them.
void AddProps(Scene& scene, GameObject& root, const CityDistrict& d, const CityAnimations& animations) {
    GameObject& props = Node(scene, root.transform(), "Props");
    props.AddComponent<Animator>().SetController(animations.props);
    for (std::size_t i = 0; i < d.props.size(); ++i) {
        const CityBox tree{d.props[i], kTreeSize, 0.0f, kTreeColor};
        Piece(scene, props.transform(), "Tree" + std::to_string(i), tree, "tree", Layers::Default);
    }
}

// Buildings go through FadingWall, unlike the trees, which are plain pieces on the default layer.
// That is what lets a building turn see-through.
void AddBuildings(Scene& scene, GameObject& root, const CityDistrict& d) {
    GameObject& holder = Node(scene, root.transform(), "Buildings");
    for (std::size_t i = 0; i < d.buildings.size(); ++i) {
        FadingWall(scene, holder.transform(), "Building" + std::to_string(i), d.buildings[i], "building");
    }
}

// The result keeps the layout's order, so spot i of the layout, entry i of the result and the node
// with suffix i are the same place. An empty list still creates the holder and returns an empty
// vector.
std::vector<Ref<Transform>> AddSpots(Scene& scene, GameObject& root, const std::string& name,
                                     const std::vector<CitySpot>& spots) {
    GameObject& holder = Node(scene, root.transform(), name);
    std::vector<Ref<Transform>> nodes;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        nodes.emplace_back(Spot(scene, holder.transform(), name + std::to_string(i), spots[i]).transform());
    }
    return nodes;
}

// Customer and staff spots are handed to the block as lists, but the intro poses as one container
// whose children are the poses. Those children follow the layout's order, so nothing else should
// be put under "IntroPoses".
void AddBlockSpots(Scene& scene, GameObject& root, const CityDistrict& d, BlockHandler& block) {
    block.customerPoses = AddSpots(scene, root, "CustomerSpot", d.customerSpots);
    block.customerPosesForStaff = AddSpots(scene, root, "StaffSpot", d.staffSpots);
    block.vipInvestorPosRef = Spot(scene, root.transform(), "VipSpot", d.vipSpot).transform();
    // Without intro spots no container is made and introPosesContainer is left unset.
    if (d.introSpots.empty()) return;
    GameObject& intro = Node(scene, root.transform(), "IntroPoses");
    for (std::size_t i = 0; i < d.introSpots.size(); ++i) {
        Spot(scene, intro.transform(), "IntroSpot" + std::to_string(i), d.introSpots[i]);
    }
    block.introPosesContainer = intro.transform();
}

// Each restaurant receives the block it belongs to. Its shape and colour come from the city-wide
// layout, the colour being picked by the restaurant's food, so two restaurants with the same food
// look alike in any district.
void AddRestaurants(Scene& scene, GameObject& root, const CityDistrict& d, const CityLayout& layout,
                    BlockHandler& block) {
    GameObject& holder = Node(scene, root.transform(), "Restaurants");
    for (const CityRestaurant& r : d.restaurants) {
        BuildRestaurant(scene, holder.transform(), block, r, layout.restaurantShape,
                        layout.foodColors[static_cast<std::size_t>(FoodIndex(r.food))]);
    }
    // A district without this point gets no arrow, and the block's arrowForRestaurant stays unset.
    if (d.restaurantArrow) {
        GameObject& arrow = Node(scene, root.transform(), "ArrowForRestaurant", *d.restaurantArrow);
        arrow.transform().SetLocalScale(glm::vec3(kGoalMarkerScale));
        Look(arrow, "goal-marker", Paint("restaurant-arrow", kArrowColor));
        block.arrowForRestaurant = arrow;
    }
}

// The bin the courier stands in to throw its orders away: a trigger without a wall, with the
// ring that fills meanwhile; paths keep off it (see the navigation mesh). It stands under the
// district's root, so a bin of a district not yet bought is not there until the district opens.
void AddFoodBin(Scene& scene, GameObject& root, const CityDistrict& d) {
    if (!d.foodBin) return;
    // The box comes from CityGeometry instead of being worked out here, so other code that asks
    // for the same bin's volume gets the same box. Change the bin's size there.
    const CityBox volume = CityGeometry::FoodBinVolume(*d.foodBin);
    GameObject& object = Trigger(scene, root.transform(), "FoodBin", volume.center, volume.size,
                                 std::string(TagHandler::FoodBin));
    Look(object, "food-bin", Paint("food-bin", kFoodBinColor));
    auto& bin = object.AddComponent<FoodBin>();
    bin.binAudioSource = Ref<AudioSource>(object.AddComponent<AudioSource>());
    bin.throwAwayClip = SoundBank::OrdersThrownAway();
    // The bin gets both the fill image and its holder: one to show progress, the other to show or
    // hide the whole ring.
    const FillRing ring = BuildFillRing(scene, object.transform(), kFoodBinRing);
    bin.fillImage = ring.fill;
    bin.uiFillObj = ring.holder;
}

// `bicycles` is added to and never cleared, so one list passed for several districts collects
// their bicycles in building order.
void AddStreetLife(Scene& scene, GameObject& root, const CityDistrict& d, const DistrictBuildInput& input,
                   std::vector<Ref<GameObject>>& bicycles) {
    GameObject& holder = Node(scene, root.transform(), "Bicycles");
    // Numbering starts again at 0 in each district, so a name such as "SpeedUpBicycle0" can occur
    // more than once in the city. Use the list, not the name, to find a bicycle.
    for (std::size_t i = 0; i < d.bicycles.size(); ++i) {
        GameObject& bicycle =
            Trigger(scene, holder.transform(), "SpeedUpBicycle" + std::to_string(i), d.bicycles[i],
                    kBicycleVolume, std::string(TagHandler::SpeedUpCollider));
        Look(bicycle, "bicycle", Paint("bicycle", kBicycleColor));
        bicycles.emplace_back(bicycle);
    }
    // The "Traffic" and "Pedestrians" nodes are created even when the district has no cars or
    // walkers.
    BuildCars(scene, Node(scene, root.transform(), "Traffic").transform(), d.cars,
              input.layout.carWheelSpeed);
    BuildPedestrians(scene, Node(scene, root.transform(), "Pedestrians").transform(), d.pedestrians,
                     input.animations.pedestrian);
}

}  // namespace

// The index picks both the record and the root's name, so layout.districts must be in buying order
// and hold that index. The returned block lives on the new root.
BlockHandler& BuildDistrict(Scene& scene, Transform& cityRoot, std::size_t index,
                            const DistrictBuildInput& input, std::vector<Ref<GameObject>>& bicycles) {
    const CityDistrict& d = input.layout.districts[index];
    GameObject& root = Node(scene, cityRoot, CityDistricts::BlockName(index), d.origin);
    // Added before the helpers run, because AddRestaurants and AddBlockSpots need it.
    auto& block = root.AddComponent<BlockHandler>();
    block.maxCustomerCount = d.maxCustomerCount;
    // The loader accepts a customer food only if some template wants it, so the lookup by these
    // foods has something to find.
    block.customerObj = input.templates.CustomersWanting(d.customerFoods);
    // Has to stay ahead of the other helpers: the effect must be the root's first child, and each
    // of them can add children too.
    AddOpeningEffect(scene, root);
    AddProps(scene, root, d, input.animations);
    AddBuildings(scene, root, d);
    AddRestaurants(scene, root, d, input.layout, block);
    AddBlockSpots(scene, root, d, block);
    AddFoodBin(scene, root, d);
    AddStreetLife(scene, root, d, input, bicycles);
    return block;
}
