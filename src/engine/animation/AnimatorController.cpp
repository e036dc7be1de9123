/*
 * Builds and checks the state machine that an Animator plays. The helpers append states,
 * parameters and transitions without checking names, so a transition may be written before the
 * states it joins. Names are resolved to indices by linear search when needed, and Problems() goes
 * over the finished controller and words each mistake it finds. Order matters in the lists: the
 * first match wins a lookup, and the first state is the default when none is named.
 */
#include "engine/animation/AnimatorController.h"

#include <utility>

namespace {

// Leaves fromAny false; AnyOnTrigger sets it afterwards.
AnimatorController::Transition MakeTransition(std::string from, std::string to,
                                              AnimatorController::Condition condition, std::string parameter,
                                              float threshold) {
    AnimatorController::Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.condition = condition;
    t.parameter = std::move(parameter);
    t.threshold = threshold;
    return t;
}

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

}  // namespace

// Without a clipLength the state is a pose: its normalized time stays 0 and it has no clip end.
AnimatorController& AnimatorController::AddState(std::string name, std::optional<float> clipLength,
                                                 bool loop) {
    states.push_back({std::move(name), clipLength, loop});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    // The 0 only fills the field, since an Animator starts triggers unset without reading it.
    parameters.push_back({std::move(name), ParameterType::Trigger, 0.0f});
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    parameters.push_back({std::move(name), ParameterType::Float, defaultValue});
    return *this;
}

// Among transitions out of the same state, the one added first is tried first, so call order sets
// priority when several hold in one frame.
AnimatorController& AnimatorController::OnTrigger(std::string from, std::string to, std::string trigger) {
    transitions.push_back(
        MakeTransition(std::move(from), std::move(to), Condition::Trigger, std::move(trigger), 0.0f));
    return *this;
}

// Passes an empty source name, which goes unread once fromAny is set.
AnimatorController& AnimatorController::AnyOnTrigger(std::string to, std::string trigger) {
    Transition t = MakeTransition({}, std::move(to), Condition::Trigger, std::move(trigger), 0.0f);
    t.fromAny = true;
    transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::OnFloatAbove(std::string from, std::string to, std::string parameter,
                                                     float threshold) {
    transitions.push_back(MakeTransition(std::move(from), std::move(to), Condition::FloatAbove,
                                         std::move(parameter), threshold));
    return *this;
}

AnimatorController& AnimatorController::OnFloatBelow(std::string from, std::string to, std::string parameter,
                                                     float threshold) {
    transitions.push_back(MakeTransition(std::move(from), std::move(to), Condition::FloatBelow,
                                         std::move(parameter), threshold));
    return *this;
}

// Needs a non-looping source state with a clip length; on another kind it never fires, and
// Problems() reports it.
AnimatorController& AnimatorController::OnClipEnd(std::string from, std::string to) {
    transitions.push_back(MakeTransition(std::move(from), std::move(to), Condition::ClipEnd, {}, 0.0f));
    return *this;
}

// Exact, case-sensitive match; with duplicate names the lowest index is returned and later ones
// cannot be reached by name.
int AnimatorController::FindState(std::string_view name) const noexcept {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const noexcept {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// A default name that matches nothing gives -1 too, not the first state, so a misspelt default
// leaves the Animator without a state.
int AnimatorController::DefaultStateIndex() const noexcept {
    if (states.empty()) return -1;
    return defaultState.empty() ? 0 : FindState(defaultState);
}

// Collects every mistake instead of stopping at the first, so one run can list several. It changes
// nothing, and the Animator still plays the controller.
std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> out;
    if (states.empty()) out.push_back("the controller has no states");
    // Skipped when there are no states, since the line above already explains the -1.
    if (!states.empty() && DefaultStateIndex() < 0)
        out.push_back("default state " + Quote(defaultState) + " is unknown");
    for (const State& s : states) {
        // A missing length is allowed; the negated comparison catches NaN along with zero and
        // negative values.
        if (s.clipLength && !(*s.clipLength > 0.0f))
            out.push_back("state " + Quote(s.name) + " has a clip length <= 0");
    }
    for (const Transition& t : transitions) {
        const std::string what =
            "transition " + (t.fromAny ? std::string("any") : Quote(t.from)) + " -> " + Quote(t.to);
        if (!t.fromAny && FindState(t.from) < 0) out.push_back(what + ": unknown state " + Quote(t.from));
        if (FindState(t.to) < 0) out.push_back(what + ": unknown state " + Quote(t.to));
        if (t.condition == Condition::ClipEnd) {
            // An any-state transition has no single source to examine, and an unknown source was
            // reported above; both give -1 and skip the clip check.
            const int from = t.fromAny ? -1 : FindState(t.from);
            if (from >= 0 &&
                (states[static_cast<size_t>(from)].loop || !states[static_cast<size_t>(from)].clipLength)) {
                out.push_back(what + ": a clip end needs a non-looping state with a clip length");
            }
            // A clip end reads no parameter, so the checks below would wrongly report its empty
            // name as unknown.
            continue;
        }
        const int p = FindParameter(t.parameter);
        // Both float conditions want a Float. A type mismatch matters because Animator::Holds
        // answers false for it, leaving a transition that never fires.
        const ParameterType wanted =
            t.condition == Condition::Trigger ? ParameterType::Trigger : ParameterType::Float;
        if (p < 0) {
            out.push_back(what + ": unknown parameter " + Quote(t.parameter));
        } else if (parameters[static_cast<size_t>(p)].type != wanted) {
            out.push_back(what + ": parameter " + Quote(t.parameter) + " has the wrong type");
        }
    }
    return out;
}
