/*
 * Turns a built scene back into plain records and JSON. Each of the three queries finds the world
 * manager first, then steps through the districts by one index shared by the name table and the
 * manager's root and pad tables, so these must keep the same order. With no manager the lists are
 * empty and the mask is 0. Nothing is cached, so a result holds only until the scene changes.
 */
#include "world/CityInfo.h"

#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodCreationAreaScript.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "progression/UnlockCityScript.h"
#include "world/CityDistricts.h"
#include "world/GameManagerFields.h"

namespace {

// The scene's world manager: the registered one if it is this scene's, else the first found.
const GameManager* FindGameManager(const Scene& scene) {
    // Scenes are compared by address, since the registered manager may belong to another scene and
    // describe that one's city.
    if (const GameManager* gm = GameManager::Instance.get(); gm && &gm->scene() == &scene) return gm;
    for (const auto& object : scene.objects()) {
        if (const auto* gm = object->GetComponent<GameManager>()) return gm;
    }
    return nullptr;
}

nlohmann::json Vector(const glm::vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

// Looks below the factory for the area that points back to it. The collider's centre is preferred
// because the volume may sit off its object's position; with no matching area the caller falls
// back to the factory's own position.
std::optional<glm::vec3> PickupOf(const FactoryHandler& factory) {
    std::vector<FoodCreationAreaScript*> areas;
    factory.gameObject().GetComponentsInChildren(areas, true);
    for (const FoodCreationAreaScript* area : areas) {
        if (area->factory.get() != &factory) continue;
        if (const auto* volume = area->gameObject().GetComponent<Collider>()) return volume->WorldCenter();
        return area->transform().position();
    }
    return std::nullopt;
}

}  // namespace

namespace CityInfo {

std::vector<DistrictInfo> Districts(const Scene& scene) {
    std::vector<DistrictInfo> out;
    const GameManager* gm = FindGameManager(scene);
    if (!gm) return out;
    for (std::size_t i = 0; i < CityDistricts::kNames.size(); ++i) {
        const GameObject* root = (gm->*GameManagerFields::kRoots[i]).get();
        // A district without a root is left out, so a place in the list can differ from the
        // district's index.
        if (!root) continue;
        DistrictInfo d;
        d.name = std::string(CityDistricts::kNames[i]);
        d.open = root->activeInHierarchy();
        // The first test is on the pointer to member itself, which must not be applied when null;
        // the second is on the object it leads to.
        if (GameManagerFields::kPads[i]) {
            if (const GameObject* pad = (gm->*GameManagerFields::kPads[i]).get()) {
                d.padName = pad->name;
                // A pad without this script is still listed, with price 0.
                if (const auto* price = pad->GetComponent<UnlockCityScript>()) {
                    d.padPrice = price->unlockAmount;
                }
                d.padPosition = pad->transform().position();
            }
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<RestaurantInfo> Restaurants(const Scene& scene) {
    std::vector<RestaurantInfo> out;
    const GameManager* gm = FindGameManager(scene);
    if (!gm) return out;
    for (std::size_t i = 0; i < CityDistricts::kNames.size(); ++i) {
        const GameObject* root = (gm->*GameManagerFields::kRoots[i]).get();
        const BlockHandler* block = root ? root->GetComponent<BlockHandler>() : nullptr;
        if (!block) continue;
        // Closed districts are included, as the root's active state isn't looked at here.
        for (const Ref<FactoryHandler>& factory : block->allFactories) {
            if (!factory) continue;
            RestaurantInfo r{factory->gameObject().name, factory->_foodType,
                             std::string(CityDistricts::kNames[i]),
                             PickupOf(*factory).value_or(factory->transform().position())};
            out.push_back(std::move(r));
        }
    }
    return out;
}

std::uint32_t OpenDistrictMask(const Scene& scene) {
    std::uint32_t mask = 0;
    const GameManager* gm = FindGameManager(scene);
    if (!gm) return mask;
    for (std::size_t i = 0; i < CityDistricts::kNames.size(); ++i) {
        const GameObject* root = (gm->*GameManagerFields::kRoots[i]).get();
        // With "1" and "1.1" open the mask is 1 + 2 = 3; opening "2" adds bit 2 and gives 7. A
        // missing root reads as closed.
        if (root && root->activeInHierarchy()) mask |= 1u << i;
    }
    return mask;
}

nlohmann::json ToJson(const DistrictInfo& d) {
    nlohmann::json j;
    j["name"] = d.name;
    j["open"] = d.open;
    j["padName"] = d.padName;
    j["padPrice"] = d.padPrice;
    j["padPosition"] = d.padPosition ? Vector(*d.padPosition) : nlohmann::json(nullptr);
    return j;
}

nlohmann::json ToJson(const RestaurantInfo& r) {
    nlohmann::json j;
    j["name"] = r.name;
    j["food"] = FoodTypeName(r.food);
    j["district"] = r.district;
    j["pickup"] = Vector(r.pickup);
    return j;
}

}  // namespace CityInfo
