#pragma once
// The courier the player steers: which of its seven bodies is shown, the joystick moving its
// rigid body every physics step (stopped by walls), the walking animation, the wheel spinners,
// the first-move hint and the timed speed-up on the special bicycle.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Animator;
class AudioSource;
class Collider;
class FloatingJoystick;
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
    static constexpr float kSpeedUpSpeed = 0.19f;

    std::vector<Ref<GameObject>> activePlayerList;  // the seven bodies, by vehicle number
    std::vector<Ref<Animator>> activePlayerAni;     // walking animators; entries 0..4 are used
    Ref<Transform> activeChild;                     // the body shown: it turns and carries the stack
    Ref<Animator> anim;                             // gets the float "Speed"
    float moveSpeed = kVehicleSpeeds[0];
    Ref<Transform> dummyTransform;                  // the point the body looks at
    std::uint32_t layerMaskWall = 0;
    Ref<WheelRotater> frontWheel, backWheel;        // vehicle 4 only
    int currentFoodCapacity = 0;                    // portions per pickup
    std::vector<Ref<StackHandler>> allStacks;       // one per body; all hold the same boxes
    Ref<GameObject> speedUpPlayer;
    Ref<Animator> speedUpPlayerAnim;
    std::vector<Ref<GameObject>> allSpeedUpAdObjs;  // the bicycles standing in the streets
    bool isSpeedUp = false;
    float maxSpeedUpTime = 30.0f;
    Ref<AudioSource> playerAudioSource;

    // Contacts: the offer pads' waiting flags and the customer being touched.
    bool isTriggerWithSpeedUp = false, IsTriggeredWithVIP = false, IsTriggeterWithPartyOrder = false;
    Ref<GameObject> lastCollidedCustomer;

    // The speed-up bicycle's rewarded ad was watched.
    void SpeedUpAdShowSuccess();
    // Every enter and leave of the courier's body volume, forwarded by MovingPlayer.
    void MyOnTriggreEnter(Collider& other);
    void MyOnTriggerExit(Collider& other);

    [[nodiscard]] int vehicleNumber() const;  // the saved one, also during a speed-up
    [[nodiscard]] float speedUpTimeRun() const noexcept { return dummySpeedUpTime; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void SelectBody();
    void EndSpeedUp();
    void MoveStep(const PointerInput& pointer, const FloatingJoystick* joystick);
    void SetWheels(bool spinning);
    void SetSpeedParameter(float value);
    void AdvancePadWaitingTimes(float step);

    Ref<Rigidbody> rb;
    float dummySpeedUpTime = 0.0f;
    bool isMouseDown = false;
    bool isAnimResetBool = false;
    float timeIntervalForSpeedUp = 2.0f, timeIntervalForVIP = 2.0f, timeIntervalForPartyOrder = 2.0f;
};
