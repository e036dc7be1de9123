/*
 * Steers the courier once per physics step: the pointer state decides whether the body moves,
 * stops or idles, and the guidance arrows are updated after that. The shown body, its animator and
 * its speed are set together, either from the saved vehicle or from the speed-up ride, and
 * movement reads whichever set is current. A ride leaves the saved vehicle number alone, so ending
 * it means selecting the body again from that number. The sound methods share one guarded player.
 */
#include "delivery/PlayerHandler.h"

#include <algorithm>
#include <string>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/SoundManager.h"
#include "presentation/WheelRotater.h"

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

// Hides the listed bodies first, then shows the one for the saved vehicle number and takes over
// its transform and speed. The speed-up body is switched separately by the callers.
void PlayerHandler::SelectBody() {
    for (const Ref<GameObject>& body : activePlayerList) {
        if (body) body->SetActive(false);
    }
    const int n = vehicleNumber();
    // The fixed limit of 6 also protects the lookup in the seven-entry speed table below, which
    // the length of the body list alone would not.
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
    // Starting again from zero means a second grant during a ride gives one full ride from now;
    // the time left is not added.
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
    // Reads the saved number afresh, so a vehicle changed during the ride is the one that appears
    // now.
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
    // The bin check comes first because it sets the flag that the next two calls read to choose
    // the goal and the arrow's target.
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
        // The pad waits count only while the pointer is up. Pressing again pauses them with their
        // remaining time kept.
        if (!isMouseDown) AdvancePadWaitingTimes(step);
        // Runs on the first idle step only; the flag then spares the repeated reset until the next
        // press or release clears it.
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
    // The speed is a distance per physics step, so no step time is multiplied in: vehicle 0 at
    // full forward deflection moves 0.15.
    const glm::vec3 t = rb->position() + v * moveSpeed;
    if (dummyTransform) {
        // The look point lies beyond the next position in the direction of travel, so the body
        // faces where it is heading.
        dummyTransform->SetPosition(t + v);
        activeChild->LookAt(dummyTransform->position(), glm::vec3(0, 1, 0));
    }
    const PhysicsSystem* physics = scene().Service<PhysicsSystem>();
    // The ray follows the body's forward, so the turn above must come first. A blocked courier
    // still turns, which lets it steer away from the wall.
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
