#pragma once
// The authored state machine an Animator runs: named states, the parameters that drive it
// (triggers and floats) and the transitions between states. Plain data, shared read-only by
// every Animator that uses it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AnimatorController {
public:
    struct State {
        std::string name;
        std::optional<float> clipLength;  // seconds [Limit: > 0]; none for a pose without a clip
        bool loop = true;
    };

    enum class ParameterType { Trigger, Float };
    struct Parameter {
        std::string name;  // case-sensitive
        ParameterType type = ParameterType::Trigger;
        float defaultValue = 0.0f;  // floats only
    };

    enum class Condition { Trigger, FloatAbove, FloatBelow, ClipEnd };
    struct Transition {
        bool fromAny = false;  // true: leaves whatever state is current
        std::string from;      // a state's name, unused when fromAny
        std::string to;
        Condition condition = Condition::Trigger;
        std::string parameter;   // the trigger or float it reads; unused for ClipEnd
        float threshold = 0.0f;  // FloatAbove: value > threshold; FloatBelow: value < threshold
    };

    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;  // tried in this order, any-state transitions first
    std::string defaultState;             // empty: the first state

    // Authoring helpers; each returns *this so a controller reads as one statement.
    AnimatorController& AddState(std::string name, std::optional<float> clipLength = std::nullopt,
                                 bool loop = true);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& OnTrigger(std::string from, std::string to, std::string trigger);
    AnimatorController& AnyOnTrigger(std::string to, std::string trigger);
    AnimatorController& OnFloatAbove(std::string from, std::string to, std::string parameter,
                                     float threshold);
    AnimatorController& OnFloatBelow(std::string from, std::string to, std::string parameter,
                                     float threshold);
    AnimatorController& OnClipEnd(std::string from, std::string to);

    // Index into states / parameters, or -1.
    [[nodiscard]] int FindState(std::string_view name) const noexcept;
    [[nodiscard]] int FindParameter(std::string_view name) const noexcept;
    // The state an Animator enters first, or -1 when there are no states.
    [[nodiscard]] int DefaultStateIndex() const noexcept;
    // Authoring mistakes, one readable line each; empty when the controller is sound.
    [[nodiscard]] std::vector<std::string> Problems() const;
};
