#include "autoplay/CitySnapshot.h"

#include <set>
#include <string>

#include "autoplay/AdChoices.h"
#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "core/SavedRanges.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodBin.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "world/CityInfo.h"

namespace {

void ReadCarried(CitySnapshot& seen) {
    const UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    for (const Ref<FoodItem>& entry : ui->allCreatedFoods) {
        if (entry) seen.carried.push_back({entry->type, entry->foodCount});
    }
}

// The blocks list every customer placed for the courier, and hold their VIP investors at their
// spots, so the look does not go through the whole scene.
void ReadVips(const BlockHandler& block, CitySnapshot& seen) {
    if (!block.vipInvestorPosRef) return;
    for (const Transform* t : block.vipInvestorPosRef->children()) {
        const Customer* c = t ? t->gameObject().GetComponent<Customer>() : nullptr;
        if (!c || !c->isVipCustomer || c->isFoodDelivered || !c->isForPlayer || !c->isActiveAndEnabled())
            continue;
        seen.vips.push_back(c->transform().position());
    }
}

// Speed-up bicycles come and go as they are ridden, so they are looked at each time.
void ReadSpeedUps(const BlockHandler& block, CitySnapshot& seen) {
    for (const Ref<FactoryHandler>& f : block.allFactories) {
        if (f && f->speedUpBicycle && f->speedUpBicycle->activeInHierarchy())
            seen.speedUps.push_back(f->speedUpBicycle->transform().position());
    }
}

void ReadCustomers(CitySnapshot& seen) {
    const GameManager* world = GameManager::Instance.get();
    if (!world) return;
    for (const Ref<BlockHandler>& block : world->allUnlockBlocks) {
        if (!block) continue;
        ReadVips(*block, seen);
        ReadSpeedUps(*block, seen);
        for (const Ref<GameObject>& figure : block->allCreatedCustomers) {
            const Customer* c = figure ? figure->GetComponent<Customer>() : nullptr;
            // Party and VIP orders are ad offers, not deliveries; the party's is taken only where met.
            if (!c || c->isFoodDelivered || !c->isForPlayer || c->isPartyOrderCustomer || c->isVipCustomer)
                continue;
            if (!c->isActiveAndEnabled()) continue;
            seen.customers.push_back({c->transform().position(), c->_foodTypeRequired, c->foodQuantity,
                                      static_cast<bool>(c->hintObj), c->CanBeServedFromCarried()});
        }
    }
}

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
    seen.speedUps.clear();
    ReadCustomers(seen);
    seen.adReady = AdChoices::AdReady(scene);
}

void ReadPlaces(const Scene& scene, CitySnapshot& seen) {
    const std::uint32_t open = CityInfo::OpenDistrictMask(scene);
    if (seen.placesOf == open) return;
    seen.placesOf = open;
    seen.pickups.clear();
    ReadPickups(scene, seen);
    seen.bins.clear();
    scene.FindObjectsOfType(seen.foundBins);
    for (const FoodBin* bin : seen.foundBins) {
        if (bin->gameObject().activeInHierarchy()) seen.bins.push_back(bin->transform().position());
    }
}

int CarriedPortions(const CitySnapshot& seen) {
    int total = 0;
    for (const CarriedEntry& e : seen.carried) total += e.portions;
    return total;
}

}  // namespace CitySnapshots
