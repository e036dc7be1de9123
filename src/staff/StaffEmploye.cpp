/*
 * Runs a staff employee's endless round: walk to a random restaurant of its block, wait there,
 * place a customer on a staff spot, walk to that customer, collect the payment and start again.
 * Trigger contacts and delayed calls move the round on, and state_ decides which of them count.
 * The index i, the current food and charCustomer carry each trip's choices from one step to the
 * next.
 */
#include "staff/StaffEmploye.h"

#include <string>

#include "core/TagHandler.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodCreationAreaScript.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "staff/StaffHandler.h"

namespace {

void Trigger(const Ref<Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

std::string_view StaffEmploye::StateName(State s) noexcept {
    switch (s) {
        case State::ToRestaurant:
            return "toRestaurant";
        case State::AtRestaurant:
            return "atRestaurant";
        case State::ToCustomer:
            return "toCustomer";
        case State::Serving:
            return "serving";
    }
    return "toRestaurant";
}

void StaffEmploye::Awake() {
    // These strings must match the ones passed to Invoke, which names its target by text.
    Invokable("ReleaseMoney", &StaffEmploye::ReleaseMoney);
    Invokable("ResetAll", &StaffEmploye::ResetAll);
    Invokable("CreateFood", &StaffEmploye::CreateFood);
}

void StaffEmploye::Start() {
    agent = gameObject().GetComponent<NavMeshAgent>();
    isPickFood = false;
    WalkToNextRestaurant();
}

void StaffEmploye::WalkToNextRestaurant() {
    state_ = State::ToRestaurant;
    BlockHandler* block = _currentBlock.get();
    if (!block || block->factoryPoses.empty()) {
        Log::Error("Staff employee '" + gameObject().name + "' has no restaurant to walk to");
        return;
    }
    // With three restaurants i is 0, 1 or 2. It is kept because EnterPickupArea uses it again on
    // foodTypes, so both lists must be in the same order.
    i = scene().random().Range(0, static_cast<int>(block->factoryPoses.size()));
    Trigger(anim, "Walk");
    const Ref<Transform>& pose = block->factoryPoses[static_cast<std::size_t>(i)];
    if (agent && pose) agent->SetDestination(pose->position());
}

void StaffEmploye::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag(TagHandler::TagFoodCreationArea)) {
        EnterPickupArea(o);
    } else if (o.CompareTag(TagHandler::Customer)) {
        // Only its own customer, once per cycle; a destroyed customer is no longer its own.
        if (state_ != State::ToCustomer || !charCustomer || &charCustomer->gameObject() != &o) return;
        // Leaving ToCustomer at once makes a second contact fail the test above, so one customer
        // is not paid for twice.
        state_ = State::Serving;
        Trigger(anim, "Idel");
        Invoke("ReleaseMoney", kPayDelay);
        Invoke("ResetAll", kResetDelay);
    }
}

void StaffEmploye::EnterPickupArea(GameObject& area) {
    if (isPickFood || state_ != State::ToRestaurant) return;
    const auto* script = area.GetComponent<FoodCreationAreaScript>();
    const FactoryHandler* restaurant = script ? script->factory.get() : nullptr;
    BlockHandler* block = _currentBlock.get();
    // The index was drawn from the size of factoryPoses, so it is checked against foodTypes before
    // it is used there.
    if (!restaurant || !block || i < 0 || i >= static_cast<int>(block->foodTypes.size())) return;
    // Areas crossed on the way to the chosen restaurant are ignored: with i at 1, only the food in
    // foodTypes[1] starts a pickup.
    if (restaurant->_foodType != block->foodTypes[static_cast<std::size_t>(i)]) return;
    // Another block's restaurant of the same food is not this employee's to serve.
    if (restaurant->_blockHandler.get() != block) return;
    state_ = State::AtRestaurant;
    walkingIn_ = true;  // the 2 s count from here; it stops once at the staff point
    currentFoodTypeStaff = restaurant->_foodType;
    Invoke("CreateFood", kPickupWait);
}

void StaffEmploye::Update() {
    // Without an agent there is no arrival to wait for, so the employee stops at the next update.
    if (walkingIn_ && (!agent || agent->hasArrived())) StopAtStaffPoint();
}

// Another employee on the same point can keep it from arriving: the wait's end stops it anyway.
void StaffEmploye::StopAtStaffPoint() {
    walkingIn_ = false;
    if (agent) agent->ResetPath();
    Trigger(anim, "Idel");
}

void StaffEmploye::CreateFood() {
    if (walkingIn_) StopAtStaffPoint();
    BlockHandler* block = _currentBlock.get();
    // On a retry the state is still AtRestaurant, so the call passes here again until a customer
    // is placed or the employee walks on.
    if (!block || state_ != State::AtRestaurant) return;
    const Template* figure = nullptr;
    for (const TemplateRef& t : block->customerObj) {
        const GameObject* proto = t ? t->prototype() : nullptr;
        const Customer* c = proto ? proto->GetComponent<Customer>() : nullptr;
        if (c && c->_foodTypeRequired == currentFoodTypeStaff) {
            figure = t.get();
            break;
        }
    }
    // Without a matching customer the trip is given up for a new draw, which may pick another
    // food. The flag limits the error to one per employee.
    if (!figure) {
        if (!warnedNoTemplate_) {
            Log::Error("Block '" + block->gameObject().name + "' has no customer who wants " +
                       FoodTypeName(currentFoodTypeStaff) + "; the staff employee walks on");
            warnedNoTemplate_ = true;
        }
        WalkToNextRestaurant();
        return;
    }
    const int spot = DrawFreeSpot(*block);
    if (spot >= 0) {
        PlaceCustomer(*block, *figure, spot, currentFoodTypeStaff);
        return;
    }
    if (!warnedNoSpot_) {
        // A fixed line: a busy city is no fault, and a waiting frame should not allocate.
        Log::Info("Every staff spot of its block is taken; a staff employee waits");
        warnedNoSpot_ = true;
    }
    // The employee keeps its state and food while it waits, so the next attempt looks for the same
    // customer.
    Invoke("CreateFood", kSpotRetry);
}

// Returns an index into customerPosesForStaff, or -1. The draws are random and limited in number,
// so -1 can also come back while a spot is free; the caller simply tries again later.
int StaffEmploye::DrawFreeSpot(const BlockHandler& bh) {
    const int count = static_cast<int>(bh.customerPosesForStaff.size());
    if (count == 0) return -1;
    for (int draw = 0; draw < kMaxSpotDraws; ++draw) {
        const int pick = scene().random().Range(0, count);
        const Ref<Transform>& spot = bh.customerPosesForStaff[static_cast<std::size_t>(pick)];
        // One child still counts as free. A customer placed here becomes a further child, so a
        // spot that had one now has two and is refused until that customer goes.
        if (spot && spot->childCount() <= 1) return pick;
    }
    return -1;
}

// The spot must come from DrawFreeSpot, since it is used here without another range or null check.
void StaffEmploye::PlaceCustomer(BlockHandler& bh, const Template& figure, int spot, FoodType food) {
    Transform& parent = *bh.customerPosesForStaff[static_cast<std::size_t>(spot)];
    GameObject& created = scene().Instantiate(figure, &parent);
    auto* customer = created.GetComponent<Customer>();
    if (!customer) {
        // Removed again so that it does not take up the spot, and the round goes on with a new
        // trip.
        scene().Destroy(created);
        WalkToNextRestaurant();
        return;
    }
    customer->_foodTypeRequired = food;
    customer->isForPlayer = false;
    if (customer->circleVfx) customer->circleVfx->SetActive(false);
    const StaffHandler* roster = StaffHandler::inst.get();
    if (customer->mrCustomer && roster && !roster->customerForStaffMaterial.empty()) {
        const int pick = scene().random().Range(0, static_cast<int>(roster->customerForStaffMaterial.size()));
        // The whole material list is replaced by one entry drawn from the roster; with an empty
        // roster list the figure keeps its own.
        customer->mrCustomer->materials.assign(
            1, roster->customerForStaffMaterial[static_cast<std::size_t>(pick)]);
    }
    // Puts the customer exactly on its spot. This has to come before MovetoCustomerPos, which
    // reads the world position as the walking target.
    created.transform().SetLocalPosition(glm::vec3(0.0f));
    charCustomer = Ref<Customer>(*customer);

    Trigger(staffVandroBagAnim, "Do");
    // Blocks further pickups until ResetAll clears it.
    isPickFood = true;
    state_ = State::ToCustomer;
    Trigger(anim, "Walk");
    MovetoCustomerPos();
}

void StaffEmploye::MovetoCustomerPos() {
    // The position is read once, so a customer that moved afterwards would not be followed.
    if (agent && charCustomer) agent->SetDestination(charCustomer->transform().position());
}

void StaffEmploye::ReleaseMoney() {
    Customer* c = charCustomer.get();
    // A customer already gone pays nothing, but ResetAll was queued separately and still starts
    // the next trip.
    if (!c) return;
    const Customer::Payment pay = Customer::PaymentFor(c->_foodTypeRequired, c->foodQuantity);
    // Credited before the counters are refreshed, so they can show the new total. The customer's
    // own release gets only the cash part.
    Customer::CreditPayment(pay);
    UIManager* ui = UIManager::Instance.get();
    if (ui) ui->UpdateCoinText();
    c->ReleaseMoneyForStaff(pay.cash);
    if (ui) ui->CheckForUpdateAvailableOnDeliveryHub();
}

void StaffEmploye::ResetAll() {
    Trigger(anim, "Walk");
    // Cleared before the next walk, as EnterPickupArea turns away an employee that still carries
    // food.
    isPickFood = false;
    WalkToNextRestaurant();
}
