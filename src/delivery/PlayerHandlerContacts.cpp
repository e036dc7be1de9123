// The courier's contacts: restaurants, customers, offer pads and food bins it touches, the
// waits by the offer pads before their banners open, and the district pads it buys.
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
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "presentation/CameraFollower.h"
#include "presentation/SoundManager.h"
#include "presentation/UiStyle.h"
#include "progression/UnlockCityScript.h"
#include "rewards/OfflineIncomeHandler.h"

namespace {

// The districts in buying order, by their pad's object name.
struct DistrictPad {
    std::string_view padName;
    // Pointers to members, so the table can be constant and is applied to the live GameManager
    // only when a pad is bought.
    Ref<GameObject> GameManager::*root;
    Ref<GameObject> GameManager::*effect;  // empty member for 1.1
    void (GameManager::*open)();
    // Index into the offline tip rates; 1 and 2 also select the extra steps of the first two
    // purchases.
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

// Returns null for a name not in the table, which makes BuyDistrict leave without changing
// anything.
const DistrictPad* FindPad(std::string_view name) {
    for (const DistrictPad& pad : kPads) {
        if (pad.padName == name) return &pad;
    }
    return nullptr;
}

}  // namespace

// Sorts the contact by the tag of the touched object. Restaurants, customers, districts and bins
// act at once, while the three offer pads only store their target and start a wait that
// AdvancePadWaitingTimes finishes.
void PlayerHandler::MyOnTriggreEnter(Collider& other) {
    GameObject& o = other.gameObject();
    UIManager* ui = UIManager::Instance.get();
    const bool carrying = ui && !ui->allCreatedFoods.empty();
    if (o.CompareTag(TagHandler::TagFoodCreationArea)) {
        // The arrow has done its work once its own target is reached; entering a different
        // restaurant leaves it showing.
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
            UiStyle::Toast("Not enough food!");
        } else if (ui) {
            ui->currentPartyOrderCustomer = Ref<Customer>(CustomerOf(o));
            // Each entry restarts the full wait, whatever was left from an earlier visit.
            timeIntervalForPartyOrder = kPadWaitSeconds;
            IsTriggeterWithPartyOrder = true;
        }
    } else if (o.CompareTag(TagHandler::VipInvestor)) {
        if (!ui) return;
        Customer* vip = CustomerOf(o);
        // Stored even when no customer is found; the banner step checks it before pointing the
        // camera.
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
        // Leaving before the wait runs out cancels the banner, and the next entry begins again
        // from the full time.
        isTriggerWithSpeedUp = false;
    } else if (o.CompareTag(TagHandler::FoodBin)) {
        if (auto* bin = o.GetComponent<FoodBin>()) bin->StopThrowing();
    }
}

// Climbs from the volume through its parents and returns the nearest Customer, or null once the
// top is passed.
Customer* PlayerHandler::CustomerOf(GameObject& volume) {
    // The volume may sit on the figure's root or on a child of it.
    for (Transform* t = &volume.transform(); t; t = t->parent()) {
        if (auto* customer = t->gameObject().GetComponent<Customer>()) return customer;
    }
    return nullptr;
}

// Counts down the waits of the pads entered and opens each banner when its time is up. PointerStep
// calls it only while the pointer is up, so the courier has to stand still.
void PlayerHandler::AdvancePadWaitingTimes(float step) {
    UIManager* ui = UIManager::Instance.get();
    CameraFollower* camera = CameraFollower::Inst.get();
    // True in the single step where a wait ends. With a step of 0.02 s, 1.5 s takes about 75
    // calls; clearing the flag then keeps the banner from opening again on the next step.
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
    // The tick stands before the UI check, so a wait that ends without a UI is still used up.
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

// Buys the district whose pad was touched. The lookups and the price check come before the first
// change, so a refused purchase leaves cash, counters and arrows as they were.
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
    // Cash equal to the price is enough: 300 buys a district costing 300 and leaves 0.
    if (data->Cash < price->unlockAmount) {
        if (sound) sound->NotEnoughCoinsSound();
        UiStyle::Toast("Not enough coins!");
        return;
    }
    const bool first = pad->tipIndex == 1;
    // While active, this arrow counts as another goal and would hold back the customer arrow, so
    // it goes once the first pad is bought.
    if (first && arrowForUnlockBlock && arrowForUnlockBlock->gameObject().activeSelf()) {
        arrowForUnlockBlock->gameObject().SetActive(false);
    }
    GuideToNewDistrict(*root);
    if (first && root->transform().childCount() > 0)
        root->transform().GetChild(0)->gameObject().SetActive(true);
    // Raised before the district's open method runs, so that method already sees the new count.
    data->UnlockCityCount += 1;
    if (pad->tipIndex == 2) ShowFirstBicycles(*world);
    (world->*pad->open)();
    if (Transform* props = root->transform().Find("Props")) {
        if (auto* animator = props->gameObject().GetComponent<Animator>()) animator->SetTrigger("On");
    }
    data->Cash -= price->unlockAmount;
    if (ui) {
        // Written after the deduction so both screens show the new balance: 500 with a price of
        // 300 reads 200.
        UiStyle::Write(ui->totalCashText, data->Cash);
        UiStyle::Write(ui->totalCashTextUpgradeScreen, data->Cash);
    }
    // The first district has a null member pointer here, which must not be applied to the
    // GameManager, so the whole block is skipped for it.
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

// Shows the bicycle by the first restaurant of each of the two earliest districts. A district
// lacking its block, restaurant or bicycle is passed over without stopping the other.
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
    // The cash rate grows by 1 with each purchase, while the tip rate below is replaced: buying
    // district 3 sets it to tipsValue[3], whatever it was before.
    income->IncomeCashPerMinute += 1;
    if (tipIndex < static_cast<int>(income->tipsValue.size())) {
        income->IncomeTipPerMinute = income->tipsValue[static_cast<size_t>(tipIndex)];
    } else {
        // The earlier tip rate stays in force here, though the cash rate has already risen.
        Log::Warning("No offline tip rate for district " + std::to_string(tipIndex));
    }
}

// The reference is taken by value so that it lives in the coroutine during the wait; a reference
// to the caller's temporary would dangle.
Routine PlayerHandler::DisableObjectAfterSeconds(float timer, Ref<GameObject> go) {
    co_await WaitSeconds(timer);
    // Checked after the wait because the object may have gone in the meantime.
    if (go) go->SetActive(false);
}
