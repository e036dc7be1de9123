#pragma once
// The courier the player steers: which of its seven bodies is shown, the joystick moving its
// rigid body every physics step (stopped by walls), the walking animation, the wheel spinners,
// the first-move hint and the timed speed-up on the special bicycle. Its operations sit in three
// files by seam: PlayerHandler.cpp (bodies, movement, speed-up, sounds), PlayerHandlerContacts.cpp
// (trigger contacts, the offer pads' waits, buying districts) and PlayerHandlerGuidance.cpp (the
// goal arrows).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/FoodType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Animator;
class AudioClip;
class AudioSource;
class BlockHandler;
class Customer;
class MeshRenderer;
class Collider;
class FloatingJoystick;
class GameManager;
class PointerInput;
class Rigidbody;
class StackHandler;
class WheelRotater;

class PlayerHandler : public Component {
public:
    // Before DataHandler, which writes the saved carrying capacity into the registered player.
    static constexpr int kExecutionOrder = -200;
    static inline Ref<PlayerHandler> Instance;

    // Distance per physics step at full deflection, by vehicle number; then the speed-up bicycle.
    static constexpr std::array<float, 7> kVehicleSpeeds{0.15f, 0.17f, 0.19f, 0.21f, 0.23f, 0.25f, 0.27f};
    static constexpr float kSpeedUpSpeed = 0.19f;   // the bicycle's own speed, the least a ride gets
    static constexpr float kSpeedUpFactor = 1.25f;  // times the speed of the vehicle left for the ride

    std::vector<Ref<GameObject>> activePlayerList;  // the seven bodies, by vehicle number
    std::vector<Ref<Animator>> activePlayerAni;     // walking animators; entries 0..4 are used
    Ref<Transform> activeChild;                     // the body shown: it turns and carries the stack
    Ref<Animator> anim;                             // gets the float "Speed"
    float moveSpeed = kVehicleSpeeds[0];
    Ref<Transform> dummyTransform;  // the point the body looks at
    std::uint32_t layerMaskWall = 0;
    Ref<WheelRotater> frontWheel, backWheel;   // vehicle 4 only
    int currentFoodCapacity = 0;               // portions per pickup
    std::vector<Ref<StackHandler>> allStacks;  // one per body; all hold the same boxes
    Ref<GameObject> speedUpPlayer;
    Ref<Animator> speedUpPlayerAnim;
    std::vector<Ref<GameObject>> allSpeedUpAdObjs;  // the bicycles standing in the streets
    bool isSpeedUp = false;
    float maxSpeedUpTime = 0.0f;  // seconds; the tuning file gives it
    Ref<AudioSource> playerAudioSource;

    // Contacts: the offer pads' waiting flags and the customer being touched.
    bool isTriggerWithSpeedUp = false, IsTriggeredWithVIP = false, IsTriggeterWithPartyOrder = false;
    Ref<GameObject> lastCollidedCustomer;
    std::shared_ptr<const AudioClip> orderCollectedClip, deliverySucessClip, incorrectFoodClip;

    // Guidance arrows: to a customer wanting the food just picked up, to a restaurant of a newly
    // bought district, and to the first unlock pad.
    std::vector<Material> materialFoods;  // the restaurant arrow's food pictures, by FoodType value
    Ref<Transform> targetRestaurant;
    Ref<MeshRenderer> targetRestaurantMesh;
    Ref<GameObject> arrowObjForRestaurant;
    Ref<GameObject> arrowObj;  // its direct children carry mesh renderers
    Ref<Transform> TargetCustomer;
    Ref<Transform> arrowForUnlockBlock;
    Ref<GameObject> block1UnlockUpperArrow;  // a marker over the first unlock pad
    // While the courier is stuck with its orders, the customer arrow leads to the nearest of
    // these that stands in an open district.
    std::vector<Ref<Transform>> foodBins;

    void ShowArrow(FoodType ft);
    bool FindNearestCustomer(BlockHandler& block, FoodType ft);
    void ShowArrowToCustomer(Customer& customer);
    void SetArrowMaterial(const Material& mat);
    // Stuck: three or more entries carried (no restaurant gives more) and no waiting customer in
    // any open block can be served with them. Only the bin can free the courier then.
    [[nodiscard]] bool NeedsFoodBin() const;
    [[nodiscard]] bool isArrowOnFoodBin() const noexcept { return guidingToFoodBin_; }
    // The bin of an open district nearest to the courier; null while there is none.
    [[nodiscard]] Transform* NearestOpenBin() const;
    // The restaurant arrow leads to a restaurant of the food the customer goal wants.
    [[nodiscard]] bool isArrowOnWantedFood() const noexcept { return fetchingFood_; }

    void OrderCollectSound();
    void DeliverySuccessSound();
    void IncorrectFoodSound();

    // The speed-up bicycle's rewarded ad was watched.
    void SpeedUpAdShowSuccess();
    // Every enter and leave of the courier's body volume, forwarded by MovingPlayer.
    void MyOnTriggreEnter(Collider& other);
    void MyOnTriggerExit(Collider& other);
    // Waits `timer` seconds, then hides `go`.
    Routine DisableObjectAfterSeconds(float timer, Ref<GameObject> go);
    static constexpr float kPadWaitSeconds = 1.5f;  // standing still by an offer pad before it opens

    [[nodiscard]] int vehicleNumber() const;  // the saved one, also during a speed-up
    [[nodiscard]] float speedUpTimeRun() const noexcept { return dummySpeedUpTime; }

    // Shows the body of the stored vehicle with its animator and speed (the garage calls it on
    // an unlock; a running speed-up keeps its own body until it ends).
    void SelectBody();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void EndSpeedUp();
    [[nodiscard]] float SpeedUpSpeed() const;
    void PointerStep(const PointerInput& pointer, float step);
    void MoveStep(const FloatingJoystick* joystick);
    void SetWheels(bool spinning);
    void SetSpeedParameter(float value);
    void AdvancePadWaitingTimes(float step);
    void GuideToFoodBin();
    void GuideToWantedFood();
    void EndFetching(bool backToCustomer);
    [[nodiscard]] Customer* CustomerGoal() const;
    [[nodiscard]] Transform* NearestPickupOf(FoodType ft) const;
    void AimRestaurantArrow(const Ref<Transform>& pickup, FoodType ft);
    // Another goal arrow shows (the restaurant's or the unlock pad's): the customer arrow waits.
    [[nodiscard]] bool OtherGoalArrowShown() const;
    void TurnArrows();
    [[nodiscard]] static Customer* CustomerOf(GameObject& volume);
    void BuyDistrict(GameObject& pad);
    void GuideToNewDistrict(GameObject& root);
    static void ShowFirstBicycles(GameManager& world);
    static void RaiseIncomeRates(int tipIndex);
    void PlayOnce(const std::shared_ptr<const AudioClip>& clip);

    Ref<Rigidbody> rb;
    float dummySpeedUpTime = 0.0f;
    bool isMouseDown = false;
    bool isAnimResetBool = false;
    float timeIntervalForSpeedUp = 2.0f, timeIntervalForVIP = 2.0f, timeIntervalForPartyOrder = 2.0f;
    std::optional<Material> lastArrowMat;
    bool guidingToFoodBin_ = false;
    bool fetchingFood_ = false;
};
