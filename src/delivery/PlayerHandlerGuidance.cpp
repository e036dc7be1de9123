// The courier's guidance arrows: to the customer who wants a carried food, to the restaurant of a
// food a customer waits for, to the nearest food bin when the carried orders are full, and to a
// newly bought district.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodCreationAreaScript.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"

void PlayerHandler::ShowArrow(FoodType ft) {
    if (arrowObj) arrowObj->SetActive(false);
    const GameManager* world = GameManager::Instance.get();
    if (!world) return;
    // The earliest block with a match wins, not the nearest customer in the whole city.
    for (const Ref<BlockHandler>& block : world->allUnlockBlocks) {
        if (block && FindNearestCustomer(*block, ft)) return;
    }
}

bool PlayerHandler::FindNearestCustomer(BlockHandler& block, FoodType ft) {
    const glm::vec3 here = transform().position();
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const Ref<GameObject>& entry : block.allCreatedCustomers) {
        GameObject* figure = entry.get();
        const Customer* customer = figure ? figure->GetComponent<Customer>() : nullptr;
        if (!customer || customer->_foodTypeRequired != ft) continue;
        const float distance = glm::distance(here, figure->transform().position());
        if (!best || distance < bestDistance) {  // equal distances keep the earlier customer
            best = figure;
            bestDistance = distance;
        }
    }
    if (!best) {
        if (arrowObj) arrowObj->SetActive(false);
        return false;
    }
    TargetCustomer = Ref<Transform>(best->transform());
    if (arrowObj && !OtherGoalArrowShown()) arrowObj->SetActive(true);
    return true;
}

void PlayerHandler::ShowArrowToCustomer(Customer& customer) {
    TargetCustomer = Ref<Transform>(customer.transform());
    if (arrowObj && !OtherGoalArrowShown()) arrowObj->SetActive(true);
}

bool PlayerHandler::OtherGoalArrowShown() const {
    return (arrowObjForRestaurant && arrowObjForRestaurant->activeSelf()) ||
           (arrowForUnlockBlock && arrowForUnlockBlock->gameObject().activeSelf());
}

void PlayerHandler::SetArrowMaterial(const Material& mat) {
    if (lastArrowMat && lastArrowMat->name == mat.name && lastArrowMat->color == mat.color) return;
    lastArrowMat = mat;
    if (!arrowObj) return;
    for (Transform* child : arrowObj->transform().children()) {
        if (auto* renderer = child->gameObject().GetComponent<MeshRenderer>()) renderer->SetMaterial(mat);
    }
}

Transform* PlayerHandler::NearestOpenBin() const {
    // A bin stands under its district's root, so one of a district not yet bought is inactive.
    Transform* nearest = nullptr;
    float nearestDistance = 0.0f;
    const glm::vec3 here = transform().position();
    for (const Ref<Transform>& bin : foodBins) {
        if (!bin || !bin->gameObject().activeInHierarchy()) continue;
        const float distance = glm::distance(here, bin->position());
        if (!nearest || distance < nearestDistance) {
            nearest = bin.get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool PlayerHandler::NeedsFoodBin() const {
    const UIManager* ui = UIManager::Instance.get();
    if (!ui || !NearestOpenBin() || ui->allCreatedFoods.size() < FactoryHandler::kMaxCarriedEntries)
        return false;
    const GameManager* world = GameManager::Instance.get();
    if (!world) return true;
    for (const Ref<BlockHandler>& block : world->allUnlockBlocks) {
        if (!block) continue;
        for (const Ref<GameObject>& figure : block->allCreatedCustomers) {
            const Customer* customer = figure ? figure->GetComponent<Customer>() : nullptr;
            if (customer && customer->CanBeServedFromCarried()) return false;
        }
    }
    return true;
}

void PlayerHandler::GuideToFoodBin() {
    if (!NeedsFoodBin()) {
        // Freed (by the bin, or by a customer who can now be served): the arrow turns back to the
        // customer it led to before, if one still waits, so the way on (its food first, when that
        // is not carried) shows instead of no arrow at all.
        if (guidingToFoodBin_ && arrowObj) arrowObj->SetActive(CustomerGoal() && !OtherGoalArrowShown());
        guidingToFoodBin_ = false;
        return;
    }
    guidingToFoodBin_ = true;
    // The other goal arrows keep their priority, as for every use of the customer arrow.
    if (arrowObj) arrowObj->SetActive(!OtherGoalArrowShown());
}

Customer* PlayerHandler::CustomerGoal() const {
    GameObject* figure = TargetCustomer ? &TargetCustomer->gameObject() : nullptr;
    auto* customer = figure ? figure->GetComponent<Customer>() : nullptr;
    return customer && !customer->isFoodDelivered ? customer : nullptr;
}

namespace {

[[nodiscard]] bool Carries(FoodType ft) {
    const UIManager* ui = UIManager::Instance.get();
    if (!ui) return false;
    return std::any_of(ui->allCreatedFoods.begin(), ui->allCreatedFoods.end(),
                       [ft](const Ref<FoodItem>& entry) { return entry && entry->type == ft; });
}

[[nodiscard]] bool CourierInside(const Transform& pickup) {
    const auto* area = pickup.gameObject().GetComponent<FoodCreationAreaScript>();
    return area && area->factory && area->factory->isPlayerRestaurant;
}

}  // namespace

Transform* PlayerHandler::NearestPickupOf(FoodType ft) const {
    const GameManager* world = GameManager::Instance.get();
    if (!world) return nullptr;
    Transform* nearest = nullptr;
    float nearestDistance = 0.0f;
    const glm::vec3 here = transform().position();
    for (const Ref<BlockHandler>& block : world->allUnlockBlocks) {
        if (!block) continue;
        for (size_t k = 0; k < block->factoryCollider.size() && k < block->foodTypes.size(); ++k) {
            Transform* pickup = block->factoryCollider[k].get();
            if (!pickup || block->foodTypes[k] != ft) continue;
            const float distance = glm::distance(here, pickup->position());
            if (!nearest || distance < nearestDistance) {
                nearest = pickup;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void PlayerHandler::AimRestaurantArrow(const Ref<Transform>& pickup, FoodType ft) {
    targetRestaurant = pickup;
    const auto food = static_cast<size_t>(FoodIndex(ft));
    if (targetRestaurantMesh && food < materialFoods.size())
        targetRestaurantMesh->SetMaterial(materialFoods[food]);
    if (arrowObjForRestaurant) arrowObjForRestaurant->SetActive(true);
}

// A customer the arrow leads to but whose food the courier does not carry cannot be served
// there: the restaurant arrow leads to that food first, and the customer arrow comes back once
// a load of it is carried.
void PlayerHandler::GuideToWantedFood() {
    const bool padArrow = arrowForUnlockBlock && arrowForUnlockBlock->gameObject().activeSelf();
    Customer* goal = CustomerGoal();
    if (fetchingFood_) {
        if (!goal || padArrow || guidingToFoodBin_) return EndFetching(false);
        if (Carries(goal->_foodTypeRequired)) return EndFetching(true);
        // Left the restaurant before its load came: the way there is shown again.
        if (arrowObjForRestaurant && !arrowObjForRestaurant->activeSelf() && targetRestaurant &&
            !CourierInside(*targetRestaurant))
            arrowObjForRestaurant->SetActive(true);
        return;
    }
    if (!goal || !arrowObj || !arrowObj->activeSelf() || guidingToFoodBin_ || OtherGoalArrowShown()) return;
    if (Carries(goal->_foodTypeRequired)) return;
    Transform* pickup = NearestPickupOf(goal->_foodTypeRequired);
    if (!pickup) return;
    AimRestaurantArrow(Ref<Transform>(*pickup), goal->_foodTypeRequired);
    arrowObj->SetActive(false);
    fetchingFood_ = true;
}

void PlayerHandler::EndFetching(bool backToCustomer) {
    fetchingFood_ = false;
    if (arrowObjForRestaurant) arrowObjForRestaurant->SetActive(false);
    if (backToCustomer && arrowObj && CustomerGoal() && !OtherGoalArrowShown()) arrowObj->SetActive(true);
}

void PlayerHandler::TurnArrows() {
    const glm::vec3 up(0, 1, 0);
    if (arrowObjForRestaurant && arrowObjForRestaurant->activeSelf() && targetRestaurant) {
        arrowObjForRestaurant->transform().LookAt(targetRestaurant->position(), up);
    }
    const GameManager* world = GameManager::Instance.get();
    if (arrowForUnlockBlock && arrowForUnlockBlock->gameObject().activeSelf() && world &&
        world->unlockCity1Obj_1) {
        arrowForUnlockBlock->LookAt(world->unlockCity1Obj_1->transform().position(), up);
    }
    if (arrowObj && arrowObj->activeSelf()) {
        const Transform* target = guidingToFoodBin_ ? NearestOpenBin() : TargetCustomer.get();
        if (!target) {
            arrowObj->SetActive(false);
        } else {
            arrowObj->transform().LookAt(target->position(), up);
        }
    }
}

void PlayerHandler::GuideToNewDistrict(GameObject& root) {
    auto* block = root.GetComponent<BlockHandler>();
    if (!block || block->factoryCollider.empty()) {
        Log::Warning("District '" + root.name + "' lists no restaurant to guide to");
        return;
    }
    const auto k =
        static_cast<size_t>(scene().random().Range(0, static_cast<int>(block->factoryCollider.size())));
    // A restaurant without a listed food shows the placeholder picture.
    const FoodType food = k < block->foodTypes.size() ? block->foodTypes[k] : FoodType::None;
    fetchingFood_ = false;  // the new district's restaurant is the goal now
    AimRestaurantArrow(block->factoryCollider[k], food);
    if (arrowObj && arrowObj->activeSelf()) arrowObj->SetActive(false);
}
