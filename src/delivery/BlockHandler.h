#pragma once
// One district's block: its customer spots and the templates its spawner places, the spots
// staff employees use, the VIP spot, the block's restaurants and, in the first district, the
// tutorial spots. Authored by the city; the delivery loop gives it its spawner. The spawner and
// the special customers are in BlockHandler.cpp, the first district's tutorial (start-up gating,
// guided customers, the tutorial's end) in BlockHandlerTutorial.cpp.
#include <optional>
#include <string_view>
#include <vector>

#include "core/FoodType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

class Customer;
class FactoryHandler;
class GameManager;

class BlockHandler : public Component {
public:
    // Where a guided customer's bouncing arrow is put: its start height over the figure and its
    // world turn (Euler degrees). The arrow's template shapes its look around them.
    static constexpr glm::vec3 kArrowStart{0.0f, 11.0f, 0.0f};
    static constexpr glm::vec3 kArrowRotation{0.0f, 90.0f, -90.0f};

    std::vector<TemplateRef> customerObj;
    std::vector<Ref<Transform>> customerPoses;  // each with one facing child and a PosScript
    int maxCustomerCount = 0;
    bool isPartyCustomerCreated = false;
    Ref<Transform> currentpartyOrder;
    bool canCreatePartyCustomer = false;
    float partyCustomerDummyTime = 0.0f;  // seconds
    bool isVipCustomerCreated = false;
    float vipCustomerDummyTime = 0.0f;  // seconds
    Ref<Transform> vipInvestorPosRef;   // one facing child while empty; carries a PosScript
    std::vector<Ref<Transform>> customerPosesForStaff;
    std::vector<FoodType> foodTypes;  // parallel to factoryCollider and factoryPoses
    std::vector<Ref<Transform>> factoryPoses;
    std::vector<Ref<GameObject>> allCreatedCustomers;
    std::vector<Ref<Transform>> dummyCustomerPoses;
    std::vector<Ref<Transform>> factoryCollider;
    std::vector<Ref<FactoryHandler>> allFactories;  // [0] is the district's first restaurant
    Ref<Transform> introPosesContainer;             // first district only: four tutorial spots
    Ref<GameObject> arrowForRestaurant;             // first district only: over its first restaurant

    // The spawner. Random searches test at most this many draws and then wait for the next attempt.
    static constexpr int kMaxDraws = 21;
    static constexpr std::string_view kFirstDistrictName = "Block_1";

    // One spawn attempt: run every second by the repeating call "CreatCustomer", and at once by
    // a served tutorial customer.
    void CreatCustomer();
    // The tutorial is over: regular spawning starts here and in the first district (never twice).
    void StartInvoke();
    // A restaurant's first-visit customer at `t`, wanting `ft` when one of the templates does.
    void CreateCustomerAtDedicatedPos(FoodType ft, const Ref<Transform>& t);
    void GenrateVipCustomer();
    // A restaurant handed over its first load: the marker over it has done its work for good.
    void RestaurantOpened(const FactoryHandler& factory);
    // A party order on a random spot of a random open block; no caller, a debugging aid.
    void GenratePartyOrderCustomer();

    [[nodiscard]] bool IsFirstDistrict() const noexcept { return gameObject().name == kFirstDistrictName; }
    // Full by count: at least as many living customers listed here as this block has spots.
    [[nodiscard]] bool IsFull() const noexcept;

protected:
    void Awake() override;
    void Start() override;   // fills the bag, gates the first district's tutorial, starts spawning
    void Update() override;  // party and VIP timers (not in the first district)

private:
    void StartSpawning();
    [[nodiscard]] bool MarkedRestaurantUsed() const;
    void HideUsedRestaurantMarker();
    void FillBag();
    void ForgetDeparted();
    [[nodiscard]] BlockHandler* DrawHost(const GameManager& world);
    [[nodiscard]] std::optional<int> DrawTemplate();
    [[nodiscard]] std::optional<int> DrawFreeSpot(const BlockHandler& host);
    void PlaceOrdinary(const TemplateRef& figure, BlockHandler& host, int spot);
    void PlaceInFirstDistrict(const TemplateRef& figure, BlockHandler& host, int spot);
    void PlacePartyOrder(const GameManager& world, BlockHandler& host, int spot);
    [[nodiscard]] Customer* CreateFigure(const TemplateRef& figure, Transform& parent);
    void DressSkin(Customer& customer);
    void Claim(Customer& customer);
    void AddTutorialMarkers(Customer& customer) const;
    void MoveToIntroSpot(Customer& customer, int tutorialStep) const;
    void AdvancePartyTimer(const GameManager& world, float dt) noexcept;
    void AdvanceVipTimer(const GameManager& world, float dt);
    static void WarnOnce(bool& warned, std::string_view line);
    static void FaceFirstChild(Transform& figure, const Transform& spot);

    FoodType lastCreatedCustomerFoodRequirementType = FoodType::None;
    bool warnedNoWorld_ = false, warnedNoTemplates_ = false, warnedNoSkins_ = false;
};
