/*
 * Reads one district's entry of the city file into a CityDistrict and checks it on the way. The
 * order matters: the name is compared with the expected place first, and the customers' foods are
 * read before the restaurants, which are checked against them. The context is shared between
 * districts: it supplies the foods that templates want and collects the restaurant names and shop
 * numbers already used. Problems are reported through Fail on the value concerned. The first
 * district has stricter rules because the introduction runs there.
 */
#include "world/DistrictLoader.h"

#include <algorithm>

#include "world/CityDistricts.h"
#include "world/CityLayoutReaders.h"

namespace {

// Bounds far above any city, so that a value past them is a mistake and not a big city.
constexpr float kLongestTime = 86400.0f;  // a day, in seconds
constexpr int kMostPieces = 1000;         // foods a restaurant makes, shop numbers
constexpr int kMostCustomers = 100;       // customers waiting in one district at once

bool Contains(const std::vector<FoodType>& foods, FoodType food) {
    return std::find(foods.begin(), foods.end(), food) != foods.end();
}

// Needs at least one food. Repeats are dropped and the order of first appearance is kept, so foods
// A, B, A give A, B. Listing a food twice therefore does not make it more frequent.
std::vector<FoodType> ReadCustomerFoods(const CityJson& list, const DistrictReadContext& context) {
    std::vector<FoodType> foods;
    for (const CityJson& entry : list.Items(1)) {
        const FoodType food = entry.Food();
        if (!Contains(context.templateFoods, food)) {
            entry.Fail("no customer template wants '" + FoodTypeName(food) + "'");
        }
        if (!Contains(foods, food)) foods.push_back(food);
    }
    return foods;
}

// Both the name and the shop number are recorded in the context while being checked, so they have
// to be unique across the districts read with it, not just within this one.
CityRestaurant ReadRestaurant(const CityJson& entry, bool isFirstDistrict,
                              const std::vector<FoodType>& customerFoods, DistrictReadContext& context) {
    CityRestaurant r;
    r.name = entry["name"].String();
    // insert reports false in `second` when the name is already there. An empty name is caught
    // first and never enters the set.
    if (r.name.empty() || !context.restaurantNames.insert(r.name).second) {
        entry["name"].Fail("needs a name of its own");
    }
    const CityJson food = entry["food"];
    r.food = food.Food();
    // Without this check the restaurant could cook food that nobody in its district orders.
    if (!Contains(customerFoods, r.food)) {
        food.Fail("no customer of this block wants '" + FoodTypeName(r.food) + "'");
    }
    r.at = entry["at"].Point();
    r.yawDegrees = entry.FloatOr("yaw", 0.0f, -360.0f, 360.0f);
    // The lower bound keeps the cooking time above zero.
    r.timeToCreateFood = entry["timeToCreateFood"].Float(0.01f, kLongestTime);
    r.bicycleVisible = entry.BoolOr("bicycleVisible", false);
    r.maxFoodCreate = entry.IntOr("maxFoodCreate", 0, 0, kMostPieces);
    // The first district's restaurants run the introduction, which needs a shop number and a panel.
    if (isFirstDistrict || entry.Has("shopId")) {
        // For the first district the key is read without relying on Has, which makes it required.
        // Elsewhere a missing key leaves shopId empty, and a number that is given must still be
        // unused.
        const CityJson id = entry["shopId"];
        r.shopId = id.Int(0, kMostPieces);
        if (!context.shopIds.insert(*r.shopId).second) id.Fail("shop number already used");
    }
    if (isFirstDistrict || entry.Has("introPanel")) r.introPanel = entry["introPanel"].String();
    return r;
}

std::vector<CityRestaurant> ReadRestaurants(const CityJson& list, bool isFirstDistrict,
                                            const std::vector<FoodType>& customerFoods,
                                            DistrictReadContext& context) {
    std::vector<CityRestaurant> restaurants;
    // The first district needs at least two restaurants, the others one.
    for (const CityJson& entry : list.Items(isFirstDistrict ? 2 : 1)) {
        restaurants.push_back(ReadRestaurant(entry, isFirstDistrict, customerFoods, context));
    }
    return restaurants;
}

// The price may be 0. The gate is optional and stays empty when the key is missing.
CityPad ReadPad(const CityJson& entry) {
    CityPad pad;
    pad.at = entry["at"].Point();
    pad.price = entry["price"].Int(0, CityJson::kIntLimit);
    if (const std::optional<CityJson> gate = entry.Find("gate")) pad.gate = CityLayoutReaders::Box(*gate);
    return pad;
}

// There are three cases. The first district is open from the start and gets neither pad nor
// barrier; a district without a barrier gets a pad alone; the rest need a pad, at least one
// barrier box and a point for the unlock effect.
void ReadOpening(const CityJson& entry, std::size_t index, CityDistrict& d) {
    if (index == CityDistricts::kFirst) return;
    d.pad = ReadPad(entry["pad"]);
    if (!CityDistricts::HasBarrier(index)) return;
    for (const CityJson& box : entry["barrier"].Items(1)) d.barrier.push_back(CityLayoutReaders::Box(box));
    d.unlockEffect = entry["unlockEffect"].Point();
}

// A missing key and an empty list give the same result, no paths, so a district can leave out its
// cars or pedestrians.
std::vector<CityPath> ReadPaths(const CityJson& entry, std::string_view key) {
    std::vector<CityPath> paths;
    if (const std::optional<CityJson> list = entry.Find(key)) {
        for (const CityJson& path : list->Items()) paths.push_back(CityLayoutReaders::Path(path));
    }
    return paths;
}

}  // namespace

// The index must be a valid place in CityDistricts::kNames, as it is used there without a check.
// The same context has to be passed for each district of a city, or repeated names and shop
// numbers go unnoticed.
CityDistrict ReadDistrict(const CityJson& entry, std::size_t index, DistrictReadContext& context) {
    using namespace CityLayoutReaders;
    const bool isFirst = index == CityDistricts::kFirst;
    CityDistrict d;
    const CityJson name = entry["name"];
    d.name = name.String();
    // Districts are matched by position, not looked up by name: the entry at index 1 must be
    // called "1.1" and the one at index 2 "2". Two swapped entries are reported instead of being
    // built in the wrong buying order.
    if (d.name != CityDistricts::kNames[index]) {
        name.Fail("expected district \"" + std::string(CityDistricts::kNames[index]) +
                  "\" here (districts go 1, 1.1, 2 ... 6)");
    }
    d.origin = entry["origin"].Point();
    // The tutorial places its next customer while the served one is still counted.
    d.maxCustomerCount = entry["maxCustomerCount"].Int(isFirst ? 2 : 1, kMostCustomers);
    // Must come before the restaurants, whose foods are checked against this list.
    d.customerFoods = ReadCustomerFoods(entry["customers"], context);
    d.restaurants = ReadRestaurants(entry["restaurants"], isFirst, d.customerFoods, context);
    d.customerSpots = Spots(entry["customerSpots"], 1);
    d.staffSpots = Spots(entry["staffSpots"], 1);
    d.vipSpot = Spot(entry["vipSpot"]);
    // In other districts these keys are not read, so introSpots and restaurantArrow stay empty and
    // the builder skips both.
    if (isFirst) {
        d.introSpots = Spots(entry["introSpots"], CityDistricts::kMinIntroSpots);
        d.restaurantArrow = entry["restaurantArrow"].Point();
    }
    // Every district may have its bin; the first must, so that a stuck courier always has one.
    if (isFirst || entry.Has("foodBin")) d.foodBin = entry["foodBin"].Point();
    d.buildings = Boxes(entry, "buildings");
    d.props = Points(entry, "props");
    d.bicycles = Points(entry, "bicycles");
    d.cars = ReadPaths(entry, "cars");
    d.pedestrians = ReadPaths(entry, "pedestrians");
    // Takes the index rather than isFirst, because whether a barrier is needed differs among the
    // later districts.
    ReadOpening(entry, index, d);
    return d;
}
