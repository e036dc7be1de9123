/*
 * Places customers on the spots of the city's blocks. Awake registers the repeating call, and each
 * run of it picks a host, a template and a spot and hands them to one of the placers, while Update
 * counts the time to a party order and a VIP visit. A due party order waits for the next spawn
 * attempt; the VIP is created as soon as its time is up. The spawning block keeps the customer
 * list, the flags and the last food, but the spot comes from the host's bag.
 */
#include "delivery/BlockHandler.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/PosScript.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "staff/StaffHandler.h"

// How a spawn attempt goes: the cap, then a host block drawn among the open ones (the host may
// be any of them; the spawner counts the customer in its own list wherever it stands), then a
// template and a spot of the host's bag. Every draw that can fail is bounded by kMaxDraws, so a
// full city costs at most a few dozen draws a second and the next attempt simply tries again.

namespace {

constexpr float kSpawnDelay = 1.0f;   // seconds to the first attempt
constexpr float kSpawnPeriod = 1.0f;  // seconds between attempts
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kPartyRadius = 1.33f;
constexpr float kPartyEffectScale = 10.0f;

// Reads the food from the template's prototype, so a template can be refused before anything is
// instantiated. A missing template, prototype or Customer reads as None.
[[nodiscard]] FoodType WantedFood(const TemplateRef& figure) noexcept {
    const GameObject* prototype = figure ? figure->prototype() : nullptr;
    const Customer* customer = prototype ? prototype->GetComponent<Customer>() : nullptr;
    return customer ? customer->_foodTypeRequired : FoodType::None;
}

[[nodiscard]] int Size(const auto& list) noexcept {
    return static_cast<int>(list.size());
}

// Draws indices of [0, count) until `fits` accepts one; nothing once kMaxDraws were refused.
template <class Fits>
[[nodiscard]] std::optional<int> Draw(Random& random, int count, Fits fits) {
    // Draws may repeat an index, so a fitting one can be missed even when it exists. The callers
    // make sure that count is above zero.
    for (int tested = 0; tested < BlockHandler::kMaxDraws; ++tested) {
        const int index = random.Range(0, count);
        if (fits(index)) return index;
    }
    return std::nullopt;
}

[[nodiscard]] bool IsFreeSpot(const Ref<Transform>& spot) noexcept {
    // CreateFigure parents the customer to its spot, so a second child means the spot is taken.
    return spot && spot->childCount() <= 1;  // its facing point, nobody standing there
}

void TurnBanner(const Customer& customer, const Transform& spot) {
    const auto* marker = spot.gameObject().GetComponent<PosScript>();
    if (marker && customer.videoBanner) marker->TurnBanner(customer.videoBanner->transform());
}

}  // namespace

void BlockHandler::FaceFirstChild(Transform& figure, const Transform& spot) {
    // Relies on the facing point being child 0, ahead of the figure that is parented to the same
    // spot.
    if (spot.childCount() > 0) figure.LookAt(spot.GetChild(0)->position(), kUp);
}

void BlockHandler::Awake() {
    // Binds the name to the method; StartSpawning refers to the call by this name, so the strings
    // must match.
    Invokable("CreatCustomer", &BlockHandler::CreatCustomer);
}

bool BlockHandler::MarkedRestaurantUsed() const {
    return !allFactories.empty() && allFactories.front() && allFactories.front()->IsOpened();
}

void BlockHandler::HideUsedRestaurantMarker() {
    if (arrowForRestaurant && MarkedRestaurantUsed()) arrowForRestaurant->SetActive(false);
}

void BlockHandler::RestaurantOpened(const FactoryHandler& factory) {
    // Only the first restaurant carries the marker. It must already report IsOpened when this is
    // called, or the marker stays visible.
    if (!allFactories.empty() && allFactories.front().get() == &factory) HideUsedRestaurantMarker();
}

void BlockHandler::Update() {
    if (IsFirstDistrict()) return;
    const GameManager* world = GameManager::Instance.get();
    if (!world) return;
    const float dt = scene().deltaTime();
    AdvancePartyTimer(*world, dt);
    AdvanceVipTimer(*world, dt);
}

void BlockHandler::StartSpawning() {
    // A second repeating call would double this block's spawn rate.
    if (!IsInvoking("CreatCustomer")) InvokeRepeating("CreatCustomer", kSpawnDelay, kSpawnPeriod);
}

bool BlockHandler::IsFull() const noexcept {
    // Counts the customers this block has listed, wherever they stand, and skips Refs whose object
    // is gone, since another block may ask before this one has cleaned its list. A block without
    // spots is full at 0 >= 0, so DrawHost refuses it and a refilled bag is not empty.
    const auto living = std::count_if(allCreatedCustomers.begin(), allCreatedCustomers.end(),
                                      [](const Ref<GameObject>& c) { return static_cast<bool>(c); });
    return living >= Size(customerPoses);
}

void BlockHandler::FillBag() {
    // Placing an ordinary customer or a party order takes its spot out of the bag, so the spots
    // are used in turn before the bag is refilled. The refill brings back occupied spots too,
    // which is why DrawFreeSpot still tests each one.
    dummyCustomerPoses = customerPoses;
}

void BlockHandler::ForgetDeparted() {
    // A customer destroyed without leaving the list (a party order paid through its ad) must
    // not hold a place under the cap for the rest of the run.
    std::erase_if(allCreatedCustomers, [](const Ref<GameObject>& c) { return !c; });
}

void BlockHandler::CreatCustomer() {
    // Must come before the cap test, which counts list entries and not living customers.
    ForgetDeparted();
    const bool partyDue = canCreatePartyCustomer && !isPartyCustomerCreated;
    // A due party order may exceed the cap: with a maximum of 5 and 5 listed, an ordinary attempt
    // ends here but the order goes on.
    if (Size(allCreatedCustomers) >= maxCustomerCount && !partyDue) return;
    const GameManager* world = GameManager::Instance.get();
    if (!world) {
        return WarnOnce(warnedNoWorld_, "Block '" + gameObject().name + "': no GameManager, no customers");
    }
    if (customerObj.empty()) {
        return WarnOnce(warnedNoTemplates_, "Block '" + gameObject().name + "' has no customer templates");
    }
    BlockHandler* host = DrawHost(*world);
    if (!host) return;
    if (host->dummyCustomerPoses.empty()) host->FillBag();
    const std::optional<int> c = DrawTemplate();
    if (!c) return;
    const std::optional<int> d = DrawFreeSpot(*host);
    if (!d) return;
    const TemplateRef& figure = customerObj[static_cast<size_t>(*c)];
    if (partyDue) {
        PlacePartyOrder(*world, *host, *d);
    } else if (!IsFirstDistrict()) {
        PlaceOrdinary(figure, *host, *d);
    } else {
        PlaceInFirstDistrict(figure, *host, *d);
    }
}

BlockHandler* BlockHandler::DrawHost(const GameManager& world) {
    const std::vector<Ref<BlockHandler>>& open = world.allUnlockBlocks;
    if (open.empty()) return nullptr;
    const auto isRoomy = [&open](int i) {
        const BlockHandler* block = open[static_cast<size_t>(i)].get();
        return block && !block->IsFull();
    };
    const std::optional<int> h = Draw(scene().random(), Size(open), isRoomy);
    return h ? open[static_cast<size_t>(*h)].get() : nullptr;
}

std::optional<int> BlockHandler::DrawTemplate() {
    // With one or two templates a repeat is allowed, or a two-food block would alternate strictly.
    if (Size(customerObj) < 3) return scene().random().Range(0, Size(customerObj));
    // A list of three or more must offer at least two foods. If every template wanted the last
    // one, all the draws would be refused and nothing would spawn.
    return Draw(scene().random(), Size(customerObj), [this](int i) {
        return WantedFood(customerObj[static_cast<size_t>(i)]) != lastCreatedCustomerFoodRequirementType;
    });
}

// The result indexes the host's bag, not customerPoses, and holds only until the bag changes.
std::optional<int> BlockHandler::DrawFreeSpot(const BlockHandler& host) {
    const std::vector<Ref<Transform>>& bag = host.dummyCustomerPoses;
    return Draw(scene().random(), Size(bag),
                [&bag](int i) { return IsFreeSpot(bag[static_cast<size_t>(i)]); });
}

void BlockHandler::PlaceOrdinary(const TemplateRef& figure, BlockHandler& host, int spot) {
    // Refers to the Transform itself and not to the bag's entry, so erasing the entry below leaves
    // it valid.
    Transform& p = *host.dummyCustomerPoses[static_cast<size_t>(spot)];
    Customer* customer = CreateFigure(figure, p);
    if (!customer) return;
    DressSkin(*customer);
    FaceFirstChild(customer->transform(), p);
    Claim(*customer);
    // Remembered by the spawner, not the host, and only once a figure exists; DrawTemplate
    // compares the next draw with it.
    lastCreatedCustomerFoodRequirementType = customer->_foodTypeRequired;
    allCreatedCustomers.emplace_back(customer->gameObject());
    // Erased last, so a template that yields no customer leaves the spot in the bag.
    host.dummyCustomerPoses.erase(host.dummyCustomerPoses.begin() + spot);
}

void BlockHandler::PlacePartyOrder(const GameManager& world, BlockHandler& host, int spot) {
    if (world.allCustomers.empty() || !world.allCustomers.front()) {
        // Shares its flag with the warning about missing customer templates, so whichever comes
        // first silences the other.
        return WarnOnce(warnedNoTemplates_, "Block '" + gameObject().name + "': no party-order template");
    }
    Transform& p = *host.dummyCustomerPoses[static_cast<size_t>(spot)];
    Customer* customer = CreateFigure(world.allCustomers.front(), p);
    if (!customer) return;  // the order stays due rather than waiting for a figure that never came
    // Clearing the first flag ends the due state, and setting the second keeps AdvancePartyTimer
    // from counting toward another order.
    canCreatePartyCustomer = false;
    isPartyCustomerCreated = true;
    customer->isPartyOrderCustomer = true;
    currentpartyOrder = customer->transform();
    allCreatedCustomers.emplace_back(customer->gameObject());
    FaceFirstChild(customer->transform(), p);
    Claim(*customer);
    TurnBanner(*customer, p);
    host.dummyCustomerPoses.erase(host.dummyCustomerPoses.begin() + spot);
    if (auto* volume = customer->gameObject().GetComponent<SphereCollider>()) volume->radius = kPartyRadius;
    if (customer->particleUiObj) {
        customer->particleUiObj->transform().SetLocalScale(glm::vec3(kPartyEffectScale));
    }
}

void BlockHandler::GenrateVipCustomer() {
    const GameManager* world = GameManager::Instance.get();
    if (!world || world->allVipInvestor.empty() || !vipInvestorPosRef) {
        Log::Warning("Block '" + gameObject().name + "': no VIP template or spot");
        return;
    }
    Transform& spot = *vipInvestorPosRef;
    Customer* customer = CreateFigure(world->allVipInvestor.front(), spot);
    // Unlike the other customers, the VIP is not added to allCreatedCustomers, so it takes no
    // place under the cap and does not count in IsFull.
    if (!customer) return;
    FaceFirstChild(customer->transform(), spot);
    Claim(*customer);
    TurnBanner(*customer, spot);
}

void BlockHandler::GenratePartyOrderCustomer() {
    const GameManager* world = GameManager::Instance.get();
    if (!world || world->allUnlockBlocks.empty() || world->allCustomers.empty()) {
        Log::Warning("Block '" + gameObject().name + "': no open block or party-order template");
        return;
    }
    Random& random = scene().random();
    BlockHandler* host =
        world->allUnlockBlocks[static_cast<size_t>(random.Range(0, Size(world->allUnlockBlocks)))].get();
    if (!host || host->dummyCustomerPoses.empty()) {
        Log::Info("Block '" + gameObject().name + "': no spot left for a party order");
        return;
    }
    const Ref<Transform>& p =
        host->dummyCustomerPoses[static_cast<size_t>(random.Range(0, Size(host->dummyCustomerPoses)))];
    if (!p) return;
    Customer* customer = CreateFigure(world->allCustomers.front(), *p);
    if (!customer) return;
    customer->isPartyOrderCustomer = true;
    allCreatedCustomers.emplace_back(customer->gameObject());
    FaceFirstChild(customer->transform(), *p);
    Claim(*customer);
}

void BlockHandler::CreateCustomerAtDedicatedPos(FoodType ft, const Ref<Transform>& t) {
    if (!t || customerObj.empty()) {
        Log::Warning("Block '" + gameObject().name + "': no spot or template for a first-visit customer");
        return;
    }
    // The random template is the fallback; the first one that wants ft replaces it.
    int c = scene().random().Range(0, Size(customerObj));
    const auto wanting = std::find_if(customerObj.begin(), customerObj.end(),
                                      [ft](const TemplateRef& figure) { return WantedFood(figure) == ft; });
    if (wanting != customerObj.end()) c = static_cast<int>(wanting - customerObj.begin());
    Customer* customer = CreateFigure(customerObj[static_cast<size_t>(c)], *t);
    if (!customer) return;
    DressSkin(*customer);
    // Listed like a spawned customer, so it counts toward the cap, but neither the bag nor the
    // last food changes.
    allCreatedCustomers.emplace_back(customer->gameObject());
    AddTutorialMarkers(*customer);
    Claim(*customer);
}

Customer* BlockHandler::CreateFigure(const TemplateRef& figure, Transform& parent) {
    if (!figure) {
        Log::Warning("Block '" + gameObject().name + "': an empty customer template");
        return nullptr;
    }
    GameObject& object = scene().Instantiate(*figure, &parent);
    auto* customer = object.GetComponent<Customer>();
    if (!customer) {
        Log::Error("Customer template '" + figure->name() + "' has no Customer");
        // Without a Customer the copy would stand on the spot as a second child and keep it
        // occupied, so it is removed before returning null.
        scene().Destroy(object);
        return nullptr;
    }
    // Puts the figure exactly on its parent spot, whatever offset the template was saved with.
    object.transform().SetLocalPosition(glm::vec3(0.0f));
    return customer;
}

void BlockHandler::DressSkin(Customer& customer) {
    const StaffHandler* staff = StaffHandler::inst.get();
    if (!staff || staff->customerForStaffMaterial.empty()) {
        return WarnOnce(warnedNoSkins_,
                        "Block '" + gameObject().name + "': no customer skins; templates keep theirs");
    }
    const auto& skins = staff->customerForStaffMaterial;
    const int pick = scene().random().Range(0, Size(skins));
    if (customer.mrCustomer) customer.mrCustomer->SetMaterial(skins[static_cast<size_t>(pick)]);
}

void BlockHandler::Claim(Customer& customer) {
    // The spawning block is recorded, even when the figure stands on a spot of another host.
    customer._currentBlock = *this;
    customer.isForPlayer = true;
}

void BlockHandler::AdvancePartyTimer(const GameManager& world, float dt) noexcept {
    // The count stops while an order is due or placed, and also once it has reached the limit. It
    // is not reset here, so another order needs both flags cleared and the time set back. A limit
    // of 0 is already reached at the start and never makes an order due.
    if (isPartyCustomerCreated || canCreatePartyCustomer ||
        partyCustomerDummyTime >= world.partyCustomerTime) {
        return;
    }
    partyCustomerDummyTime += dt;
    if (partyCustomerDummyTime >= world.partyCustomerTime) canCreatePartyCustomer = true;
}

void BlockHandler::AdvanceVipTimer(const GameManager& world, float dt) {
    // Exactly one child means that only the facing point is there. While someone stands on the
    // spot the count pauses and keeps its value.
    if (isVipCustomerCreated || !vipInvestorPosRef || vipInvestorPosRef->childCount() != 1 ||
        vipCustomerDummyTime >= world.vipInvestorTime) {
        return;
    }
    vipCustomerDummyTime += dt;
    if (vipCustomerDummyTime < world.vipInvestorTime) return;
    Log::Warning("CReated VIP investor");
    // Set before the figure is made, so a failed creation is not repeated while the flag stays
    // set, whereas a party order remains due. With the time back at 0, clearing the flag starts a
    // full new wait.
    isVipCustomerCreated = true;
    vipCustomerDummyTime = 0.0f;
    GenrateVipCustomer();
}

// The caller passes the flag for its kind of message. The spawner runs every second and would
// otherwise log the same line each time.
void BlockHandler::WarnOnce(bool& warned, std::string_view line) {
    if (warned) return;
    warned = true;
    Log::Warning(line);
}
