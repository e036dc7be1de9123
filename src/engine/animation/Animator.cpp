/*
 * Steps a shared, read-only controller for one object. Update adds the scaled frame time to the
 * current state, then tries the any-state transitions and after them those leaving that state, and
 * stops at the first one taken. Setters only write into values_, which runs parallel to the
 * controller's parameters; Holds reads it and TryFire clears a trigger once used. SetController
 * has to come first, since without a controller the setters just log a warning and Update returns
 * at once.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// currentState() returns a reference, so the "no state" answer needs a string that outlives the
// call.
const std::string kNoState;

const char* TypeName(AnimatorController::ParameterType type) noexcept {
    return type == AnimatorController::ParameterType::Trigger ? "trigger" : "float";
}

}  // namespace

// Drops all run state before looking at the new controller, so passing the same controller again
// restarts it and forgets set triggers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    stateTime_ = 0.0f;
    if (!controller_) return;
    for (const std::string& problem : controller_->Problems()) {
        Log::Warning("Animator on '" + gameObject().name + "': " + problem);
    }
    // Pushed in parameter order, which is what lets one index serve both lists. A trigger starts
    // unset whatever its defaultValue says.
    for (const auto& p : controller_->parameters) {
        values_.push_back(p.type == AnimatorController::ParameterType::Float ? p.defaultValue : 0.0f);
    }
    // The index can be -1 (no states, or an unknown default name); the animator then stays idle,
    // because Update and current() both test for a negative state.
    Enter(controller_->DefaultStateIndex());
}

// Gives an index only when both name and type match, so callers may index values_ with a result >=
// 0 unchecked. SetFloat on a trigger, for example, logs "it is a trigger, not a float" and changes
// nothing.
int Animator::FindParameterOrWarn(std::string_view name, AnimatorController::ParameterType type,
                                  std::string_view action) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    const auto* param = index >= 0 ? &controller_->parameters[static_cast<size_t>(index)] : nullptr;
    if (param && param->type == type) return index;
    const std::string why =
        !controller_ ? std::string("no controller")
        : !param     ? std::string("unknown ") + TypeName(type)
                     : std::string("it is a ") + TypeName(param->type) + ", not a " + TypeName(type);
    Log::Warning("Animator on '" + gameObject().name + "': " + std::string(action) + " '" +
                 std::string(name) + "': " + why);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = FindParameterOrWarn(name, AnimatorController::ParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = FindParameterOrWarn(name, AnimatorController::ParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = FindParameterOrWarn(name, AnimatorController::ParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int i = FindParameterOrWarn(name, AnimatorController::ParameterType::Float, "SetFloat");
    if (i < 0) return;
    // NaN compares false with every threshold, so storing it would silently stop both FloatAbove
    // and FloatBelow from holding.
    if (std::isnan(value)) {
        Log::Warning("Animator on '" + gameObject().name + "': SetFloat '" + std::string(name) +
                     "' to NaN ignored");
        return;
    }
    values_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = FindParameterOrWarn(name, AnimatorController::ParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

const AnimatorController::State* Animator::current() const noexcept {
    if (!controller_ || state_ < 0) return nullptr;
    return &controller_->states[static_cast<size_t>(state_)];
}

const std::string& Animator::currentState() const noexcept {
    const auto* s = current();
    return s ? s->name : kNoState;
}

// With a 2 s clip and 5 s in the state, a one-shot gives min(2.5, 1) = 1 and a loop gives fmod(5,
// 2) / 2 = 0.5. The negated comparison turns away zero, negative and NaN lengths before the
// division.
float Animator::normalizedTime() const noexcept {
    const auto* s = current();
    if (!s || !s->clipLength || !(*s->clipLength > 0.0f)) return 0.0f;
    const float length = *s->clipLength;
    if (!s->loop) return std::min(stateTime_ / length, 1.0f);
    return std::fmod(stateTime_, length) / length;
}

// False for a looping state or one without a clip, so a ClipEnd transition out of those never
// fires.
bool Animator::ClipEnded() const noexcept {
    const auto* s = current();
    return s && !s->loop && s->clipLength && stateTime_ >= *s->clipLength;
}

// Only tests and never consumes; clearing a trigger is left to TryFire, which also needs a known
// target state.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    using Condition = AnimatorController::Condition;
    // Handled before the lookup because a clip end names no parameter and would otherwise fail as
    // unknown.
    if (t.condition == Condition::ClipEnd) return ClipEnded();
    const int p = controller_->FindParameter(t.parameter);
    // Quiet on purpose of frame rate: this runs in Update, and SetController has already logged
    // the unknown name once.
    if (p < 0) return false;
    const auto& param = controller_->parameters[static_cast<size_t>(p)];
    const float value = values_[static_cast<size_t>(p)];
    switch (t.condition) {
        case Condition::Trigger:
            return param.type == AnimatorController::ParameterType::Trigger && value != 0.0f;
        case Condition::FloatAbove:
            return param.type == AnimatorController::ParameterType::Float && value > t.threshold;
        case Condition::FloatBelow:
            return param.type == AnimatorController::ParameterType::Float && value < t.threshold;
        case Condition::ClipEnd:
            break;
    }
    return false;
}

// A transition to an unknown state is refused before anything changes, so its trigger stays set
// for another transition to use.
bool Animator::TryFire(const AnimatorController::Transition& t) {
    const int to = controller_->FindState(t.to);
    if (to < 0 || !Holds(t)) return false;
    const bool trigger = t.condition == AnimatorController::Condition::Trigger;
    // An any-state transition into the state already playing would restart it every frame its
    // condition holds; a trigger aimed there is taken as done instead, so it cannot linger and
    // fire again after the state has been left.
    if (t.fromAny && to == state_ && !trigger) return false;
    // Holds has just found this parameter, so the lookup cannot give -1 here.
    if (trigger) values_[static_cast<size_t>(controller_->FindParameter(t.parameter))] = 0.0f;
    // A transition from a named state back to itself does restart the clip; only the any-state
    // form leaves the playing state alone.
    if (to != state_ || !t.fromAny) Enter(to);
    return true;
}

// Time beyond the end of the old clip is dropped: leaving a 1 s clip at 1.02 s starts the next
// state at 0, not 0.02.
void Animator::Enter(int state) noexcept {
    state_ = state;
    stateTime_ = 0.0f;
}

void Animator::Update() {
    if (!controller_ || state_ < 0) return;
    // A negative speed counts as 0: the state's time stands still, but transitions are still
    // tested.
    stateTime_ += scene().deltaTime() * std::max(speed, 0.0f);
    const std::string& from = controller_->states[static_cast<size_t>(state_)].name;
    for (const auto& t : controller_->transitions) {
        // Returning here keeps it to one transition a frame, so a chain of states needs one Update
        // per step. A trigger aimed at the playing state also uses up the frame.
        if (t.fromAny && TryFire(t)) return;
    }
    for (const auto& t : controller_->transitions) {
        if (!t.fromAny && t.from == from && TryFire(t)) return;
    }
}
