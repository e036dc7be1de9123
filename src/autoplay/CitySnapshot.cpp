/*
 * Fills a CitySnapshot from the scene and the game's singletons, in two halves that can be
 * refreshed at different rates. ReadLive takes what changes from moment to moment, VIP positions
 * included; ReadPlaces takes pickups, bins and speed-up bicycles. Both empty their lists before
 * filling them, so one snapshot can be reused, and Read runs both on a fresh one.
 */
#include "autoplay/CitySnapshot.h"

#include <set>
#include <string>

#include "autoplay/AdChoices.h"
#include "core/DataHandler.h"
#include "core/SavedRanges.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodBin.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "world/CityInfo.h"

namespace {

// Appends without clearing, so the caller empties the list first.
void ReadCarried(CitySnapshot& seen) {
    const UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    for (const Ref<FoodItem>& entry : ui->allCreatedFoods) {
        if (entry) seen.carried.push_back({entry->type, entry->foodCount});
    }
}

void ReadCustomers(const Scene& scene, CitySnapshot& seen) {
    for (const Customer* c : scene.FindObjectsOfType<Customer>()) {
        if (c->isFoodDelivered || !c->isForPlayer || !c->gameObject().activeInHierarchy()) continue;
        // Party and VIP orders are ad offers, not deliveries; the party's is taken only where met.
        if (c->isVipCustomer) seen.vips.push_back(c->transform().position());
        if (c->isPartyOrderCustomer || c->isVipCustomer) continue;
        seen.customers.push_back({c->transform().position(), c->_foodTypeRequired, c->foodQuantity,
                                  static_cast<bool>(c->hintObj), c->CanBeServedFromCarried()});
    }
}

// Joins restaurants to districts by name: one whose district is closed or unlisted gives no
// pickup.
void ReadPickups(const Scene& scene, CitySnapshot& seen) {
    std::set<std::string> open;
    for (const DistrictInfo& d : CityInfo::Districts(scene)) {
        if (d.open) open.insert(d.name);
    }
    for (const RestaurantInfo& r : CityInfo::Restaurants(scene)) {
        if (open.contains(r.district)) seen.pickups.push_back({r.pickup, r.food});
    }
}

}  // namespace

namespace CitySnapshots {

CitySnapshot Read(const Scene& scene) {
    CitySnapshot seen;
    ReadLive(scene, seen);
    ReadPlaces(scene, seen);
    return seen;
}

// When the player or the save data is missing, the fields read from it keep their previous values;
// the lists are emptied regardless.
void ReadLive(const Scene& scene, CitySnapshot& seen) {
    seen.time = scene.preciseTime();
    if (const PlayerHandler* player = PlayerHandler::Instance.get()) {
        seen.courier = player->transform().position();
        seen.capacity = player->currentFoodCapacity;
    }
    if (const DataHandler* data = DataHandler::Instance.get()) {
        seen.cash = data->Cash;
        seen.tip = data->Tip;
        seen.tutorialRunning = data->ShowCustomerTutorial < SavedRanges::kTutorialCustomers;
    }
    seen.carried.clear();
    ReadCarried(seen);
    seen.customers.clear();
    seen.vips.clear();
    ReadCustomers(scene, seen);
    seen.adReady = AdChoices::AdReady(scene);
}

void ReadPlaces(const Scene& scene, CitySnapshot& seen) {
    seen.pickups.clear();
    ReadPickups(scene, seen);
    seen.bins.clear();
    for (const FoodBin* bin : scene.FindObjectsOfType<FoodBin>()) {
        if (bin->gameObject().activeInHierarchy()) seen.bins.push_back(bin->transform().position());
    }
    seen.speedUps.clear();
    for (const FactoryHandler* f : scene.FindObjectsOfType<FactoryHandler>()) {
        // Only a bicycle active in the scene counts, so its place drops out at the next read after
        // it is hidden.
        if (f->speedUpBicycle && f->speedUpBicycle->activeInHierarchy())
            seen.speedUps.push_back(f->speedUpBicycle->transform().position());
    }
}

// Counts portions, not entries: entries of 2 and 3 portions give 5, while carried.size() is 2.
// Nothing carried gives 0.
int CarriedPortions(const CitySnapshot& seen) {
    int total = 0;
    for (const CarriedEntry& e : seen.carried) total += e.portions;
    return total;
}

}  // namespace CitySnapshots
