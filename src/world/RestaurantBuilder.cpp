/*
 * Turns one restaurant's data into a subtree of the scene and wires its parts into the
 * FactoryHandler on the root. BuildRestaurant makes the root and fills in the handler's numbers,
 * then passes the handler to the Add helpers, which store in it the parts it works with. The parts
 * hang below the root, so the positions in the shape are local and turn with the restaurant's yaw.
 * Joining the block's lists comes last, once the pickup area and the staff point exist.
 * BuildFillRing uses no handler: it returns its two parts to the caller instead.
 */
#include "world/RestaurantBuilder.h"

#include "core/TagHandler.h"
#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodCreationAreaScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/UiIcon.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/CityGeometry.h"
#include "world/Layers.h"
#include "world/SceneParts.h"

namespace {

using namespace SceneParts;

constexpr glm::vec4 kPickupColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kBarBack{0.15f, 0.15f, 0.15f, 0.85f};
constexpr glm::vec4 kBarFill{0.3f, 0.9f, 0.35f, 1.0f};
constexpr glm::vec4 kPanelColor{0.1f, 0.1f, 0.1f, 0.8f};
constexpr glm::vec4 kBicycleColor{0.95f, 0.75f, 0.1f, 1.0f};
constexpr glm::vec3 kBicycleVolume{1.4f, 1.5f, 2.2f};

// The area sits at the root's own origin, so the restaurant's position is also that of its pickup
// volume.
GameObject& AddPickup(Scene& scene, GameObject& root, const RestaurantShape& shape, FactoryHandler& factory) {
    GameObject& area = Trigger(scene, root.transform(), "PickupArea", glm::vec3(0.0f), shape.pickupSize,
                               std::string(TagHandler::TagFoodCreationArea));
    area.AddComponent<FoodCreationAreaScript>().factory = factory;
    // The marker takes the volume's width and depth but is only 0.03 high, a flat patch that shows
    // where the trigger reaches.
    CityBox marker{glm::vec3(0.0f), {shape.pickupSize.x, 0.03f, shape.pickupSize.z}, 0.0f, kPickupColor};
    Piece(scene, area.transform(), "Marker", marker, "pickup-area", Layers::Default);
    return area;
}

// The fill is 8 units smaller than its back both ways, 232 by 28 on 240 by 36, which leaves a dark
// rim of 4 units all round.
void AddBar(Scene& scene, GameObject& root, const RestaurantShape& shape, FactoryHandler& factory) {
    Canvas& canvas = WorldCanvas(scene, root.transform(), "BarCanvas", shape.bar, {260.0f, 50.0f});
    Image& back = Picture(scene, canvas.transform(), "Bar", kBarBack, {240.0f, 36.0f});
    Image& fill = Picture(scene, back.transform(), "Fill", kBarFill, {232.0f, 28.0f});
    fill.SetFillAmount(0.0f);
    factory.fillImage = fill;
    // The fill is a child of the back, so switching this one object shows or hides the whole bar.
    factory.uiFillObj = back.gameObject();
    back.gameObject().SetActive(false);
}

}  // namespace

// Only the holder starts hidden, not the canvas, so a caller shows the ring by activating the
// returned holder. The rim is 7 units wide, from 110 against 96.
FillRing BuildFillRing(Scene& scene, Transform& parent, const glm::vec3& at) {
    Canvas& canvas = WorldCanvas(scene, parent, "RingCanvas", at, {120.0f, 120.0f});
    Image& back = Picture(scene, canvas.transform(), "Ring", kBarBack, {110.0f, 110.0f});
    back.sprite.iconId = IconId(UiIcon::Circle);
    Image& fill = Picture(scene, back.transform(), "Fill", kBarFill, {96.0f, 96.0f});
    fill.sprite.iconId = IconId(UiIcon::Circle);
    fill.fillMethod = FillMethod::Radial360;
    fill.SetFillAmount(0.0f);
    back.gameObject().SetActive(false);
    return {fill, back.gameObject()};
}

namespace {

void AddIntroPanel(Scene& scene, GameObject& root, const RestaurantShape& shape, const std::string& text,
                   FactoryHandler& factory) {
    Canvas& panel = WorldCanvas(scene, root.transform(), "IntroPanel", shape.introPanel, {420.0f, 140.0f});
    Image& back = Picture(scene, panel.transform(), "Back", kPanelColor, {400.0f, 120.0f});
    Label(scene, back.transform(), "Text", text, 44.0f, {380.0f, 100.0f});
    // The handler gets the canvas object, so hiding it takes the back and the text along. The
    // panel is left active here.
    factory.introPanel = panel.gameObject();
}

void AddBicycle(Scene& scene, GameObject& root, const RestaurantShape& shape, bool visible,
                FactoryHandler& factory) {
    GameObject& bicycle = Trigger(scene, root.transform(), "SpeedUpBicycle", shape.bicycle, kBicycleVolume,
                                  std::string(TagHandler::SpeedUpCollider));
    Look(bicycle, "bicycle", Paint("bicycle", kBicycleColor));
    // The bicycle is built for every restaurant and merely deactivated where it should not show,
    // so the handler has one to refer to either way.
    bicycle.SetActive(visible);
    factory.speedUpBicycle = bicycle;
}

}  // namespace

FactoryHandler& BuildRestaurant(Scene& scene, Transform& parent, BlockHandler& block, const CityRestaurant& r,
                                const RestaurantShape& shape, const glm::vec4& foodColor) {
    GameObject& root = Node(scene, parent, r.name, r.at);
    root.transform().SetLocalRotation(CityGeometry::Yaw(r.yawDegrees));
    auto& factory = root.AddComponent<FactoryHandler>();
    factory.timeToCreateFood = r.timeToCreateFood;
    factory._foodType = r.food;
    factory._blockHandler = block;
    // A restaurant without a shop id gets 0, so the handler alone cannot tell it from one whose id
    // is 0.
    factory.shopId = r.shopId.value_or(0);
    factory.maxFoodCreate = r.maxFoodCreate;

    // The shape is const, so the food's colour goes on a copy of its building.
    CityBox building = shape.building;
    building.color = foodColor;
    FadingWall(scene, root.transform(), "Building", building, "restaurant");
    GameObject& area = AddPickup(scene, root, shape, factory);
    // With no position given, the staff point falls on the root's origin, in the middle of the
    // pickup area's footprint.
    GameObject& staffPoint = Node(scene, root.transform(), "StaffPoint");
    factory.creationAreaTransform =
        Node(scene, root.transform(), "CreationArea", shape.creationArea).transform();
    factory.nearestPositionForCustomer =
        Spot(scene, root.transform(), "CustomerSpot", shape.customerSpot).transform();
    AddBicycle(scene, root, shape, r.bicycleVisible, factory);
    AddBar(scene, root, shape, factory);
    if (r.introPanel) AddIntroPanel(scene, root, shape, *r.introPanel, factory);

    // Each call adds one entry to each of these four lists. Keep the pushes together, so that the
    // lists grow in step and one index means the same restaurant in all of them.
    block.allFactories.emplace_back(factory);
    block.factoryCollider.emplace_back(area.transform());
    block.foodTypes.push_back(r.food);
    block.factoryPoses.emplace_back(staffPoint.transform());
    return factory;
}
