/*
 * Turns the root of a layout file into one CityLayout, section by section, and stops at the first
 * problem with a CityDataError that names the entry. Ranges of single values are checked by the
 * CityJson getters, while rules that tie values together, such as list lengths that must match or
 * colours that must differ, are checked here. Sections are independent except that the customer
 * templates must be read before the districts, which receive their foods. Nothing partly read
 * reaches the caller, because the layout is returned only after the last section succeeds.
 */
#include "world/CityLayoutLoader.h"

#include <algorithm>

#include "world/CityDistricts.h"
#include "world/CityLayoutReaders.h"
#include "world/DistrictLoader.h"

namespace {

// Far above anything a city needs, low enough that nothing built from them costs much: each
// carried slot, portion and customer is an object of the scene.
constexpr int kMostStackSlots = 64;
constexpr int kMostPortions = 99;
constexpr float kLargestSize = 10.0f;    // a slot's height or a body's radius, in metres
constexpr float kFastestSpeed = 100.0f;  // metres a second

// One colour per food, all different, so a box's label tells its food.
void ReadFoodColors(const CityJson& colors, CityLayout& layout) {
    // FoodType::None gets a fixed grey. The loop starts at 1, so the file needs no entry for it,
    // and a food using the same grey is not reported as a duplicate.
    layout.foodColors[0] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    for (int f = 1; f < kFoodTypeCount; ++f) {
        const std::string name = FoodTypeName(static_cast<FoodType>(f));
        const CityJson entry = colors[name];
        layout.foodColors[static_cast<std::size_t>(f)] = entry.Color();
        // Only earlier foods are compared, as later slots are not filled yet. Exact float equality
        // is enough because equal hex digits give equal channels, so "#FF0000" and "#ff0000" count
        // as the same colour.
        for (int g = 1; g < f; ++g) {
            if (layout.foodColors[static_cast<std::size_t>(g)] ==
                layout.foodColors[static_cast<std::size_t>(f)]) {
                entry.Fail("same colour as " + FoodTypeName(static_cast<FoodType>(g)));
            }
        }
    }
}

// Flattens the list to one record per food and quantity: a food with quantities [1, 2, 3] yields
// three records. Both lists must have an entry, so the result is never empty.
std::vector<CustomerKind> ReadCustomerTemplates(const CityJson& list) {
    std::vector<CustomerKind> kinds;
    for (const CityJson& entry : list.Items(1)) {
        const FoodType food = entry["food"].Food();
        for (const CityJson& quantity : entry["quantities"].Items(1)) {
            kinds.push_back({food, quantity.Int(1, kMostPortions)});
        }
    }
    return kinds;
}

RestaurantShape ReadRestaurantShape(const CityJson& entry) {
    RestaurantShape shape;
    shape.building = CityLayoutReaders::Box(entry["building"]);
    // The reader is kept so that a failure names pickupSize itself. Vec3 accepts zero and negative
    // numbers, so the sides need their own check.
    const CityJson pickup = entry["pickupSize"];
    shape.pickupSize = pickup.Vec3();
    if (shape.pickupSize.x <= 0.0f || shape.pickupSize.y <= 0.0f || shape.pickupSize.z <= 0.0f) {
        pickup.Fail("every side must be above 0");
    }
    shape.creationArea = entry["creationArea"].Vec3();
    shape.customerSpot = CityLayoutReaders::Spot(entry["customerSpot"]);
    shape.bicycle = entry["bicycle"].Point();
    shape.bar = entry["bar"].Vec3();
    shape.introPanel = entry["introPanel"].Vec3();
    return shape;
}

// The courier's carried stack and camera; defaults are the courier's own.
CourierLayout ReadCourier(const CityJson& entry) {
    CourierLayout courier;
    const CityJson slots = entry["stackSlots"];
    courier.stackSlots = slots.Int(0, kMostStackSlots);
    // The range above starts at 0 so that a count that is merely too small gets this clearer
    // message, placed on the stackSlots entry.
    if (courier.stackSlots < static_cast<int>(CityDistricts::kMinStackSlots)) {
        slots.Fail("needs at least " + std::to_string(CityDistricts::kMinStackSlots) + " stack slots, has " +
                   std::to_string(courier.stackSlots));
    }
    courier.slotHeight = entry["slotHeight"].Float(0.01f, kLargestSize);
    const CityJson sway = entry["swayFactors"];
    for (const CityJson& factor : sway.Items()) {
        courier.swayFactors.push_back(factor.Int(-kMostStackSlots, kMostStackSlots));
    }
    // The list must match stackSlots exactly: with 20 slots, both 19 and 21 factors are refused.
    // This is why stackSlots is read first.
    if (courier.swayFactors.size() != static_cast<std::size_t>(courier.stackSlots)) {
        sway.Fail("needs one factor for each of the " + std::to_string(courier.stackSlots) +
                  " stack slots, has " + std::to_string(courier.swayFactors.size()));
    }
    courier.wheelSpeed = entry["wheelSpeed"].Vec3();
    courier.bodyRadius = entry["bodyRadius"].Float(0.05f, kLargestSize);
    courier.cameraOffset = entry["cameraOffset"].Vec3();
    // The one optional entry of this section; when it is missing or null, the default set by
    // CourierLayout stays.
    if (const std::optional<CityJson> offset = entry.Find("focusOffset")) {
        courier.focusOffset = offset->Vec3();
    }
    courier.cameraAim = entry["cameraAim"].Vec3();
    // Accepts 1 to 179 degrees. The upper bound is tested apart from Float so that the message
    // speaks of degrees; the reader is kept so that the failure names the key.
    const auto degrees = [&entry](const char* key, float& value) {
        const CityJson found = entry[key];
        value = found.Float(1.0f, CityJson::kFloatLimit);
        if (value > 179.0f) found.Fail("must be 179 degrees or less");
    };
    degrees("cameraFieldOfView", courier.cameraFieldOfView);
    degrees("cameraMinAcross", courier.cameraMinAcross);
    degrees("cameraMaxFieldOfView", courier.cameraMaxFieldOfView);
    return courier;
}

CityMap ReadMap(const CityJson& entry) {
    CityMap map;
    // The lower bound keeps both scales above zero, as CityMap requires; the upper one is the
    // default kFloatLimit.
    map.xDiff = entry["xDiff"].Float(0.01f);
    map.yDiff = entry["yDiff"].Float(0.01f);
    map.startpoint = entry["startpoint"].Point();
    const CityJson tile = entry["tile"];
    // Point puts the second of two numbers in z, so [40, 30] arrives as (40, 0, 30) and is stored
    // as the tile {40, 30}. With three numbers the middle one is ignored.
    const glm::vec3 extent = tile.Point();
    if (extent.x <= 0.0f || extent.z <= 0.0f) tile.Fail("both sides must be above 0");
    map.tile = {extent.x, extent.z};
    map.padding = entry["padding"].Float(0.0f);
    const CityJson contentY = entry["contentY"];
    map.contentY = contentY.Float();
    if (map.contentY > 0.0f) contentY.Fail("must be 0 or below: the content hangs down from the top");
    const CityJson follow = entry["contentFollow"];
    map.contentFollow = follow.Float(-1.0f);
    // Float has already refused anything below -1, so only the upper end is left to check.
    if (map.contentFollow > 0.0f) follow.Fail("must be between -1 and 0");
    return map;
}

std::vector<CityDistrict> ReadDistricts(const CityJson& list, const CityLayout& layout) {
    const std::vector<CityJson> entries = list.Items(CityDistricts::kNames.size());
    // Items has refused a list that is too short, so this catches one that is too long.
    if (entries.size() != CityDistricts::kNames.size()) {
        list.Fail("needs exactly " + std::to_string(CityDistricts::kNames.size()) + " districts, has " +
                  std::to_string(entries.size()));
    }
    DistrictReadContext context;
    // Needs layout.customers to be filled already. A food appears once per quantity, so the list
    // can hold duplicates.
    for (const CustomerKind& kind : layout.customers) context.templateFoods.push_back(kind.food);
    std::vector<CityDistrict> districts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The index goes along with the entry, since a district's place in the list is its place
        // in buying order.
        districts.push_back(ReadDistrict(entries[i], i, context));
    }
    return districts;
}

}  // namespace

CityLayout ReadCityLayout(const CityJson& root) {
    using namespace CityLayoutReaders;
    CityLayout layout;
    layout.start = root["start"].Point();
    // The last argument is the height used when a size has only two numbers: 0.1 for the ground,
    // 0.02 for roads. Fences pass none, so a fence must state its own height.
    layout.ground = Box(root["ground"], 0.1f);
    layout.roads = Boxes(root, "roads", 0.02f);
    layout.fences = Boxes(root, "fences");
    ReadFoodColors(root["foodColors"], layout);
    layout.customers = ReadCustomerTemplates(root["customerTemplates"]);
    for (const CityJson& color : root["staffCustomerColors"].Items(1)) {
        layout.staffCustomerColors.push_back(color.Color());
    }
    const CityJson emotes = root["emotes"];
    for (const CityJson& color : emotes["happy"].Items(1)) layout.happyEmoteColors.push_back(color.Color());
    for (const CityJson& color : emotes["sad"].Items(1)) layout.sadEmoteColors.push_back(color.Color());
    layout.restaurantShape = ReadRestaurantShape(root["restaurantShape"]);
    layout.carWheelSpeed = root["carWheelSpeed"].Vec3();
    const CityJson agent = root["staffAgent"];
    layout.staffAgent = {agent["speed"].Float(0.01f, kFastestSpeed),
                         agent["radius"].Float(0.01f, kLargestSize)};
    layout.courier = ReadCourier(root["courier"]);
    // Must come after customerTemplates; read earlier, the districts would be given an empty list
    // of template foods.
    layout.districts = ReadDistricts(root["districts"], layout);
    layout.map = ReadMap(root["map"]);
    return layout;
}
