#include "delivery/PlayerHandler.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "core/TagHandler.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodBin.h"
#include "delivery/FoodCreationAreaScript.h"
#include "delivery/FoodItem.h"
#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/CameraFollower.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/WheelRotater.h"
#include "progression/UnlockCityScript.h"
#include "rewards/OfflineIncomeHandler.h"

void PlayerHandler::Awake() {
    RegisterSingletonOrStandDown(Instance, *this);
}

int PlayerHandler::vehicleNumber() const {
    const DataHandler* data = DataHandler::Instance.get();
    return data ? data->pd.CurrentVehicle : 0;
}

void PlayerHandler::Start() {
    rb = Ref<Rigidbody>(gameObject().GetComponent<Rigidbody>());
    playerAudioSource = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    SelectBody();
    isSpeedUp = false;
    dummySpeedUpTime = 0.0f;
    if (speedUpPlayer) speedUpPlayer->SetActive(false);
}

void PlayerHandler::SelectBody() {
    for (const Ref<GameObject>& body : activePlayerList) {
        if (body) body->SetActive(false);
    }
    const int n = vehicleNumber();
    if (n < 0 || n > 6 || n >= static_cast<int>(activePlayerList.size()) ||
        !activePlayerList[static_cast<size_t>(n)]) {
        Log::Warning("PlayerHandler: no body for vehicle number " + std::to_string(n));
        return;
    }
    GameObject& body = *activePlayerList[static_cast<size_t>(n)];
    body.SetActive(true);
    activeChild = Ref<Transform>(body.transform());
    // Vehicles 5 and 6 walk with whatever animator was in use before.
    if (n <= 4 && n < static_cast<int>(activePlayerAni.size()))
        anim = activePlayerAni[static_cast<size_t>(n)];
    moveSpeed = kVehicleSpeeds[static_cast<size_t>(n)];
}

void PlayerHandler::SpeedUpAdShowSuccess() {
    if (UIManager* ui = UIManager::Instance.get(); ui && ui->speedUpAdPanel)
        ui->speedUpAdPanel->SetActive(false);
    for (const Ref<GameObject>& bike : allSpeedUpAdObjs) {
        if (bike) bike->SetActive(false);
    }
    for (const Ref<GameObject>& body : activePlayerList) {
        if (body) body->SetActive(false);
    }
    if (speedUpPlayer) {
        speedUpPlayer->SetActive(true);
        activeChild = Ref<Transform>(speedUpPlayer->transform());
    }
    anim = speedUpPlayerAnim;
    dummySpeedUpTime = 0.0f;
    moveSpeed = SpeedUpSpeed();
    isSpeedUp = true;
}

// The bicycle is a boost, so it never rides slower than the vehicle left for it. The saved vehicle
// is the one left, also when a second grant comes during a ride.
float PlayerHandler::SpeedUpSpeed() const {
    const int n = vehicleNumber();
    const float left = n >= 0 && n < static_cast<int>(kVehicleSpeeds.size())
                           ? kVehicleSpeeds[static_cast<size_t>(n)]
                           : kVehicleSpeeds[0];
    return std::max(kSpeedUpSpeed, kSpeedUpFactor * left);
}

void PlayerHandler::EndSpeedUp() {
    for (const Ref<GameObject>& bike : allSpeedUpAdObjs) {
        if (bike) bike->SetActive(true);
    }
    if (speedUpPlayer) speedUpPlayer->SetActive(false);
    SelectBody();
}

void PlayerHandler::FixedUpdate() {
    const float step = scene().fixedDeltaTime();
    if (isSpeedUp) {
        dummySpeedUpTime += step;
        if (dummySpeedUpTime >= maxSpeedUpTime) {
            isSpeedUp = false;
            EndSpeedUp();
        }
    }
    if (const PointerInput* pointer = scene().Service<PointerInput>()) PointerStep(*pointer, step);
    GuideToFoodBin();
    GuideToWantedFood();
    TurnArrows();
}

void PlayerHandler::PointerStep(const PointerInput& pointer, float step) {
    if (pointer.held()) {
        isAnimResetBool = false;
        isMouseDown = true;
        MoveStep(scene().Service<FloatingJoystick>());
    } else if (pointer.releasedThisStep()) {
        isMouseDown = false;
        if (vehicleNumber() == 4) SetWheels(false);
        isAnimResetBool = false;
        SetSpeedParameter(0.0f);
    } else {
        if (!isMouseDown) AdvancePadWaitingTimes(step);
        if (!isAnimResetBool) {
            if (vehicleNumber() == 4) SetWheels(false);
            isAnimResetBool = true;
            SetSpeedParameter(0.0f);
        }
    }
}

void PlayerHandler::MoveStep(const FloatingJoystick* joystick) {
    if (!joystick || !rb || !activeChild) return;
    // Forward on the stick is +x in the world, right is -z: the camera looks along +x.
    const glm::vec3 v(joystick->Vertical(), 0.0f, -joystick->Horizontal());
    if (v == glm::vec3(0.0f)) return;
    if (vehicleNumber() == 4) SetWheels(true);
    const glm::vec3 t = rb->position() + v * moveSpeed;
    if (dummyTransform) {
        dummyTransform->SetPosition(t + v);
        activeChild->LookAt(dummyTransform->position(), glm::vec3(0, 1, 0));
    }
    const PhysicsSystem* physics = scene().Service<PhysicsSystem>();
    const bool blocked =
        physics && physics->Raycast(activeChild->position(), activeChild->forward(), 1.0f, layerMaskWall);
    if (!blocked) {
        rb->MovePosition(t);
        SetSpeedParameter(glm::length(v));
    }
    if (DataHandler* data = DataHandler::Instance.get(); data && data->DragToMoveInt == 0) {
        if (UIManager* ui = UIManager::Instance.get(); ui && ui->dragToMoveObj)
            ui->dragToMoveObj->SetActive(false);
        data->DragToMoveInt = 1;
    }
}

void PlayerHandler::SetWheels(bool spinning) {
    if (frontWheel) frontWheel->SetEnabled(spinning);
    if (backWheel) backWheel->SetEnabled(spinning);
}

void PlayerHandler::SetSpeedParameter(float value) {
    if (anim) anim->SetFloat("Speed", value);
}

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
        if (isGuidingToFoodBin && arrowObj) arrowObj->SetActive(CustomerGoal() && !OtherGoalArrowShown());
        isGuidingToFoodBin = false;
        return;
    }
    isGuidingToFoodBin = true;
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
    if (isFetchingFood) {
        if (!goal || padArrow || isGuidingToFoodBin) return EndFetching(false);
        if (Carries(goal->_foodTypeRequired)) return EndFetching(true);
        // Left the restaurant before its load came: the way there is shown again.
        if (arrowObjForRestaurant && !arrowObjForRestaurant->activeSelf() && targetRestaurant &&
            !CourierInside(*targetRestaurant))
            arrowObjForRestaurant->SetActive(true);
        return;
    }
    if (!goal || !arrowObj || !arrowObj->activeSelf() || isGuidingToFoodBin || OtherGoalArrowShown()) return;
    if (Carries(goal->_foodTypeRequired)) return;
    Transform* pickup = NearestPickupOf(goal->_foodTypeRequired);
    if (!pickup) return;
    AimRestaurantArrow(Ref<Transform>(*pickup), goal->_foodTypeRequired);
    arrowObj->SetActive(false);
    isFetchingFood = true;
}

void PlayerHandler::EndFetching(bool backToCustomer) {
    isFetchingFood = false;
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
        const Transform* target = isGuidingToFoodBin ? NearestOpenBin() : TargetCustomer.get();
        if (!target) {
            arrowObj->SetActive(false);
        } else {
            arrowObj->transform().LookAt(target->position(), up);
        }
    }
}

void PlayerHandler::PlayOnce(const std::shared_ptr<const AudioClip>& clip) {
    if (!SoundManager::SoundOn() || !playerAudioSource || !clip) return;
    playerAudioSource->PlayOneShot(*clip);
}

void PlayerHandler::OrderCollectSound() {
    PlayOnce(orderCollectedClip);
}
void PlayerHandler::DeliverySuccessSound() {
    PlayOnce(deliverySucessClip);
}
void PlayerHandler::IncorrectFoodSound() {
    PlayOnce(incorrectFoodClip);
}

namespace {

// The districts in buying order, by their pad's object name.
struct DistrictPad {
    std::string_view padName;
    Ref<GameObject> GameManager::*root;
    Ref<GameObject> GameManager::*effect;  // empty member for 1.1
    void (GameManager::*open)();
    int tipIndex;
};

constexpr std::array<DistrictPad, 6> kPads{{
    {"UnlockCity1.1", &GameManager::city1_1Obj, nullptr, &GameManager::UnlockCitys1_1, 1},
    {"UnlockCity2", &GameManager::city2Obj, &GameManager::city2UnlockParticle, &GameManager::UnlockCitys2, 2},
    {"UnlockCity3", &GameManager::city3Obj, &GameManager::city3UnlockParticle, &GameManager::UnlockCitys3, 3},
    {"UnlockCity4", &GameManager::city4Obj, &GameManager::city4UnlockParticle, &GameManager::UnlockCitys4, 4},
    {"UnlockCity5", &GameManager::city5Obj, &GameManager::city5UnlockParticle, &GameManager::UnlockCitys5, 5},
    {"UnlockCity6", &GameManager::city6Obj, &GameManager::city6UnlockParticle, &GameManager::UnlockCitys6, 6},
}};

const DistrictPad* FindPad(std::string_view name) {
    for (const DistrictPad& pad : kPads) {
        if (pad.padName == name) return &pad;
    }
    return nullptr;
}

}  // namespace

void PlayerHandler::MyOnTriggreEnter(Collider& other) {
    GameObject& o = other.gameObject();
    UIManager* ui = UIManager::Instance.get();
    const bool carrying = ui && !ui->allCreatedFoods.empty();
    if (o.CompareTag(TagHandler::TagFoodCreationArea)) {
        if (targetRestaurant.get() == &o.transform() && arrowObjForRestaurant)
            arrowObjForRestaurant->SetActive(false);
        const auto* area = o.GetComponent<FoodCreationAreaScript>();
        if (area && area->factory) area->factory->StartCreatingFood();
    } else if (o.CompareTag(TagHandler::Customer)) {
        if (TargetCustomer.get() == &o.transform() && arrowObj) arrowObj->SetActive(false);
        if (!carrying) {
            Log::Warning("Please pick up food from restaurant first!");
        } else if (auto* customer = CustomerOf(o)) {
            customer->PickFood();
        }
    } else if (o.CompareTag(TagHandler::partyOrder)) {
        if (!carrying) {
            if (NotificationHandler* toast = NotificationHandler::Instance.get())
                toast->ShowNotification("Not enough food!");
        } else if (ui) {
            ui->currentPartyOrderCustomer = Ref<Customer>(CustomerOf(o));
            timeIntervalForPartyOrder = kPadWaitSeconds;
            IsTriggeterWithPartyOrder = true;
        }
    } else if (o.CompareTag(TagHandler::VipInvestor)) {
        if (!ui) return;
        Customer* vip = CustomerOf(o);
        ui->currentVipCustomer = Ref<Customer>(vip);
        if (vip && ui->randomCoinOfVipInvestorText)
            ui->randomCoinOfVipInvestorText->text = std::to_string(vip->randomRewardInt);
        timeIntervalForVIP = kPadWaitSeconds;
        IsTriggeredWithVIP = true;
    } else if (o.CompareTag(TagHandler::SpeedUpCollider)) {
        if (ui) ui->currentSpeedUpCycle = Ref<GameObject>(o);
        timeIntervalForSpeedUp = kPadWaitSeconds;
        isTriggerWithSpeedUp = true;
    } else if (o.CompareTag(TagHandler::unlockCityTag)) {
        BuyDistrict(o);
    } else if (o.CompareTag(TagHandler::FoodBin)) {
        if (auto* bin = o.GetComponent<FoodBin>()) bin->StartThrowing();
    }
}

void PlayerHandler::MyOnTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag(TagHandler::TagFoodCreationArea)) {
        const auto* area = o.GetComponent<FoodCreationAreaScript>();
        if (area && area->factory) area->factory->StopCreatingFood();
    } else if (o.CompareTag(TagHandler::Customer)) {
        if (auto* customer = CustomerOf(o)) customer->StopDeliverFood();
    } else if (o.CompareTag(TagHandler::SpeedUpCollider)) {
        isTriggerWithSpeedUp = false;
    } else if (o.CompareTag(TagHandler::FoodBin)) {
        if (auto* bin = o.GetComponent<FoodBin>()) bin->StopThrowing();
    }
}

Customer* PlayerHandler::CustomerOf(GameObject& volume) {
    // The volume may sit on the figure's root or on a child of it.
    for (Transform* t = &volume.transform(); t; t = t->parent()) {
        if (auto* customer = t->gameObject().GetComponent<Customer>()) return customer;
    }
    return nullptr;
}

void PlayerHandler::AdvancePadWaitingTimes(float step) {
    UIManager* ui = UIManager::Instance.get();
    CameraFollower* camera = CameraFollower::Inst.get();
    auto tick = [step](bool& flag, float& left) {
        if (!flag) return false;
        left -= step;
        if (left > 0.0f) return false;
        flag = false;
        return true;
    };
    auto focus = [camera](Transform* target) {
        if (camera && target) camera->StartTiltCamera(Ref<Transform>(*target));
    };
    if (tick(isTriggerWithSpeedUp, timeIntervalForSpeedUp) && ui) {
        focus(ui->currentSpeedUpCycle ? &ui->currentSpeedUpCycle->transform() : nullptr);
        ui->SpeedUpCycleOpenBanner();
    }
    if (tick(IsTriggeredWithVIP, timeIntervalForVIP) && ui) {
        focus(ui->currentVipCustomer ? &ui->currentVipCustomer->transform() : nullptr);
        ui->VipOpenBanner();
    }
    if (tick(IsTriggeterWithPartyOrder, timeIntervalForPartyOrder) && ui) {
        focus(ui->currentPartyOrderCustomer ? &ui->currentPartyOrderCustomer->transform() : nullptr);
        ui->PartyOrderOpenBanner();
    }
}

void PlayerHandler::BuyDistrict(GameObject& padObject) {
    const DistrictPad* pad = FindPad(padObject.name);
    GameManager* world = GameManager::Instance.get();
    DataHandler* data = DataHandler::Instance.get();
    const auto* price = padObject.GetComponent<UnlockCityScript>();
    if (!pad || !world || !data || !price) return;
    GameObject* root = (world->*pad->root).get();
    if (!root) return;
    UIManager* ui = UIManager::Instance.get();
    SoundManager* sound = SoundManager::inst.get();
    if (data->Cash < price->unlockAmount) {
        if (sound) sound->NotEnoughCoinsSound();
        if (NotificationHandler* toast = NotificationHandler::Instance.get())
            toast->ShowNotification("Not enough coins!");
        return;
    }
    const bool first = pad->tipIndex == 1;
    if (first && arrowForUnlockBlock && arrowForUnlockBlock->gameObject().activeSelf()) {
        arrowForUnlockBlock->gameObject().SetActive(false);
    }
    GuideToNewDistrict(*root);
    if (first && root->transform().childCount() > 0)
        root->transform().GetChild(0)->gameObject().SetActive(true);
    data->UnlockCityCount += 1;
    if (pad->tipIndex == 2) ShowFirstBicycles(*world);
    (world->*pad->open)();
    if (Transform* props = root->transform().Find("Props")) {
        if (auto* animator = props->gameObject().GetComponent<Animator>()) animator->SetTrigger("On");
    }
    data->Cash -= price->unlockAmount;
    if (ui) {
        const std::string cash = std::to_string(data->Cash.get());
        if (ui->totalCashText) ui->totalCashText->text = cash;
        if (ui->totalCashTextUpgradeScreen) ui->totalCashTextUpgradeScreen->text = cash;
    }
    if (pad->effect) {
        GameObject* effect = (world->*pad->effect).get();
        if (effect) effect->SetActive(true);
        if (pad->tipIndex == 2 && ui && ui->gameplayAdScreen) ui->gameplayAdScreen->SetActive(true);
        if (effect) StartCoroutine(DisableObjectAfterSeconds(3.0f, Ref<GameObject>(*effect)));
    }
    if (sound) sound->NewBlockUnlockSound();
    RaiseIncomeRates(pad->tipIndex);
    if (first && ui && ui->mapButtonHomeScreen) ui->mapButtonHomeScreen->SetActive(true);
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
    isFetchingFood = false;  // the new district's restaurant is the goal now
    AimRestaurantArrow(block->factoryCollider[k], food);
    if (arrowObj && arrowObj->activeSelf()) arrowObj->SetActive(false);
}

void PlayerHandler::ShowFirstBicycles(GameManager& world) {
    for (const Ref<GameObject>& district : {world.city1Obj, world.city1_1Obj}) {
        const auto* block = district ? district->GetComponent<BlockHandler>() : nullptr;
        if (!block || block->allFactories.empty() || !block->allFactories.front()) continue;
        if (GameObject* bike = block->allFactories.front()->speedUpBicycle.get()) bike->SetActive(true);
    }
}

void PlayerHandler::RaiseIncomeRates(int tipIndex) {
    OfflineIncomeHandler* income = OfflineIncomeHandler::inst.get();
    if (!income) return;
    income->IncomeCashPerMinute += 1;
    if (tipIndex < static_cast<int>(income->tipsValue.size())) {
        income->IncomeTipPerMinute = income->tipsValue[static_cast<size_t>(tipIndex)];
    } else {
        Log::Warning("No offline tip rate for district " + std::to_string(tipIndex));
    }
}

Routine PlayerHandler::DisableObjectAfterSeconds(float timer, Ref<GameObject> go) {
    co_await WaitSeconds(timer);
    if (go) go->SetActive(false);
}
