#pragma once
// A hired employee: walks between a restaurant of its block and the customer it creates there,
// and pays the player for every order. The roster makes it from the employee template and
// chooses its block; this component gives it its walk.
#include <string_view>

#include "core/FoodType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/navigation/NavMeshAgent.h"

class BlockHandler;
class Customer;

class StaffEmploye : public Component {
public:
    // Where the employee is in its cycle. Each enter acts only in the state that expects it, so
    // a second touch of the same volume never starts a second order or pays twice.
    enum class State { ToRestaurant, AtRestaurant, ToCustomer, Serving };

    static constexpr float kPickupWait = 2.0f;  // seconds at the restaurant
    static constexpr float kPayDelay = 2.0f;    // seconds at the customer before the payment
    static constexpr float kResetDelay = 5.0f;  // seconds at the customer before the next cycle
    static constexpr float kSpotRetry = 2.0f;   // seconds before looking again for a free spot
    static constexpr int kMaxSpotDraws = 21;    // random draws per look for a free spot

    Ref<Animator> anim;                // "Walk", "Idel"
    Ref<Animator> staffVandroBagAnim;  // "Do"
    Ref<NavMeshAgent> agent;           // taken when first started
    Ref<BlockHandler> _currentBlock;   // set by the roster
    int i = 0;                         // restaurant index in the block's factoryPoses and foodTypes
    bool isPickFood = false;
    FoodType currentFoodTypeStaff = FoodType::None;
    Ref<Customer> charCustomer;

    void MovetoCustomerPos();
    void ResetAll();

    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] static std::string_view StateName(State s) noexcept;

    void OnTriggerEnter(Collider& other) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ReleaseMoney();
    // The order's customer, 2 s after the pickup: a delayed call rather than a routine, so that
    // a cycle allocates nothing but the customer itself. Its food is `currentFoodTypeStaff`.
    void CreateFood();
    [[nodiscard]] int DrawFreeSpot(const BlockHandler& bh);
    void PlaceCustomer(BlockHandler& bh, const Template& figure, int spot, FoodType food);
    void WalkToNextRestaurant();
    void EnterPickupArea(GameObject& area);
    void StopAtStaffPoint();

    State state_ = State::ToRestaurant;
    bool warnedNoTemplate_ = false;
    bool warnedNoSpot_ = false;
    // Entered its restaurant's area and still walking on to the staff point inside it, so that it
    // waits in the area rather than on its edge.
    bool walkingIn_ = false;
};
