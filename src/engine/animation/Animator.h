#pragma once
// Runs an AnimatorController on one object: holds its parameter values, the current state and
// the time spent in it, and moves between states in Update. A renderer reads currentState()
// and normalizedTime() to pose the model.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

class Animator : public Component {
public:
    float speed = 1.0f;  // multiplies the time spent in states [Limit: >= 0]

    // Enters the controller's default state with every parameter at its default. A controller
    // with authoring mistakes is still used; each mistake is a warning line. Null clears it.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const noexcept {
        return controller_;
    }

    // A set trigger stays set until a transition that reads it fires. Unknown names (names are
    // case-sensitive) are a warning line naming the object; nothing changes.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    void SetFloat(std::string_view name, float value);          // [Limit: not NaN]
    [[nodiscard]] float GetFloat(std::string_view name) const;  // 0 with a warning when unknown

    // Empty without a controller.
    [[nodiscard]] const std::string& currentState() const noexcept;
    // Seconds in the current state, scaled by speed.
    [[nodiscard]] float stateTime() const noexcept { return stateTime_; }
    // Progress through the state's clip, 0..1: wraps for a looping clip, stops at 1 for a
    // one-shot clip; 0 for a state without a clip.
    [[nodiscard]] float normalizedTime() const noexcept;

protected:
    // Advances the current state, then fires at most one transition.
    void Update() override;

private:
    [[nodiscard]] int FindParameterOrWarn(std::string_view name, AnimatorController::ParameterType type,
                                          std::string_view action) const;
    [[nodiscard]] bool Holds(const AnimatorController::Transition& t) const;
    [[nodiscard]] bool ClipEnded() const noexcept;
    // Fires `t` if it applies now; true when it was taken (its trigger consumed).
    bool TryFire(const AnimatorController::Transition& t);
    void Enter(int state) noexcept;
    [[nodiscard]] const AnimatorController::State* current() const noexcept;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // one per controller parameter; a trigger is 1 while set
    int state_ = -1;
    float stateTime_ = 0.0f;
};
