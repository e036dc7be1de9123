// The first district's tutorial: the counter (`ShowCustomerTutorial`) runs 0..5 over the first
// five served customers; the first district places its tutorial customers on its intro spots with
// hint and arrows, and after the tutorial places nobody until a district has been bought.
#include <string>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/PosScript.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "progression/UnlockCityScript.h"

namespace {

constexpr int kTutorialSteps = 4;        // counters 1..4 place guided customers
constexpr int kTutorialRestartUpTo = 3;  // an unfinished tutorial at or below this starts over
constexpr glm::vec2 kHintPosition{0.0f, 3.0f};
constexpr glm::vec3 kArrowLow{0.0f, 9.5f, 0.0f};
constexpr float kArrowBounceSeconds = 0.35f;

// Without saved state (a bare test scene) the tutorial counts as done and a district as bought.
[[nodiscard]] int TutorialCounter() {
    const DataHandler* data = DataHandler::Instance.get();
    return data ? data->ShowCustomerTutorial.get() : kTutorialSteps + 1;
}
[[nodiscard]] int UnlockedDistricts() {
    const DataHandler* data = DataHandler::Instance.get();
    return data ? data->UnlockCityCount.get() : 0;
}
// A player who spent the tutorial's cash before buying district 1.1 must still be able to earn
// its price, so the first district keeps serving until the pad is affordable.
[[nodiscard]] bool FirstPadAffordable() {
    const DataHandler* data = DataHandler::Instance.get();
    const GameManager* world = GameManager::Instance.get();
    const GameObject* pad = world ? world->unlockCity1Obj_1.get() : nullptr;
    const UnlockCityScript* price = pad ? pad->GetComponent<UnlockCityScript>() : nullptr;
    if (!data || !price) return true;
    return data->Cash >= price->unlockAmount;
}

}  // namespace

void BlockHandler::Start() {
    FillBag();
    if (!DataHandler::Instance) {
        Log::Warning("Block '" + gameObject().name + "': no saved state; tutorial skipped");
    }
    if (DataHandler* data = DataHandler::Instance.get();
        data && IsFirstDistrict() && data->ShowCustomerTutorial <= kTutorialRestartUpTo) {
        data->ShowCustomerTutorial = 0;
    }
    if (IsFirstDistrict() && TutorialCounter() == 0) {
        // A tutorial at its start begins with the first-visit customers, which only restaurants
        // never opened place; one quit after an earlier start opened them but served too few.
        for (const Ref<FactoryHandler>& factory : allFactories) {
            if (factory) factory->ForgetOpened();
        }
        return;  // the tutorial places its own customers
    }
    HideUsedRestaurantMarker();
    StartSpawning();
}

void BlockHandler::StartInvoke() {
    StartSpawning();
    if (IsFirstDistrict()) {
        if (arrowForRestaurant) arrowForRestaurant->SetActive(false);
        return;
    }
    // The last tutorial customer stood in a district bought during the tutorial: the first
    // district's tutorial is over all the same.
    const GameManager* world = GameManager::Instance.get();
    if (!world) return;
    for (const Ref<BlockHandler>& block : world->allUnlockBlocks) {
        if (block && block->IsFirstDistrict()) block->StartInvoke();
    }
}

void BlockHandler::PlaceInFirstDistrict(const TemplateRef& figure, BlockHandler& host, int spot) {
    const int counter = TutorialCounter();
    const int unlocked = UnlockedDistricts();
    // After the tutorial the player is sent to the first pad, until a district is bought.
    if (unlocked < 0 && counter > kTutorialSteps && FirstPadAffordable()) return;
    const bool serving = unlocked >= 0 || counter > kTutorialSteps;
    // The marker leads a new player to the first restaurant; once that one is used it stays down.
    if (serving && arrowForRestaurant && !arrowForRestaurant->activeSelf() && !MarkedRestaurantUsed()) {
        arrowForRestaurant->SetActive(true);
    }
    const auto before = allCreatedCustomers.size();
    PlaceOrdinary(figure, host, spot);
    if (counter > kTutorialSteps || allCreatedCustomers.size() == before) return;
    Customer* customer = allCreatedCustomers.back()->GetComponent<Customer>();
    if (PlayerHandler* player = PlayerHandler::Instance.get()) player->ShowArrowToCustomer(*customer);
    AddTutorialMarkers(*customer);
    MoveToIntroSpot(*customer, counter);
}

void BlockHandler::AddTutorialMarkers(Customer& customer) const {
    const GameManager* world = GameManager::Instance.get();
    if (!world) return;
    GameObject& figure = customer.gameObject();
    Transform* canvas = figure.transform().Find("Canvas");
    if (world->hintObjForCustomer && canvas) {
        GameObject& hint = scene().Instantiate(*world->hintObjForCustomer, canvas);
        if (auto* rect = hint.GetComponent<RectTransform>()) rect->anchoredPosition = kHintPosition;
        customer.hintObj = hint;
    } else {
        Log::Warning("Customer '" + figure.name +
                     "': no hint template or no \"Canvas\" for the tutorial hint");
    }
    if (!world->arrowObjForCustomer) return;
    GameObject& arrow = scene().Instantiate(*world->arrowObjForCustomer, &figure.transform());
    arrow.transform().SetLocalPosition(kArrowStart);
    arrow.transform().SetRotation(EulerDegrees(kArrowRotation));
    TweenManager& tweens = scene().tweens();
    tweens.LocalMove(arrow.transform(), kArrowLow, kArrowBounceSeconds).SetLoops(-1, LoopType::Yoyo);
    customer.arrowObj = arrow;
}

void BlockHandler::MoveToIntroSpot(Customer& customer, int tutorialStep) const {
    const int index = tutorialStep - 1;
    Transform* spot = introPosesContainer && index >= 0 && index < introPosesContainer->childCount()
                          ? introPosesContainer->GetChild(index)
                          : nullptr;
    if (!spot) {
        Log::Warning("Block '" + gameObject().name + "': no intro spot for tutorial step " +
                     std::to_string(tutorialStep));
        return;
    }
    Transform& figure = customer.transform();
    figure.SetParent(spot, false);
    figure.SetLocalPosition(glm::vec3(0.0f));
    Log::Error("Tutorial customer at " + spot->gameObject().name);
    FaceFirstChild(figure, *spot);
}
