#include "app/InputCommands.h"

#include <string>

#include "app/ScriptExecutor.h"
#include "autoplay/CourierPilot.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/ui/UiEventSystem.h"

namespace {

using Step = ScriptExecutor::Step;
using Call = ScriptExecutor::Call;

// Where a scripted finger rests: the middle of the default screen, clear of the counters.
constexpr glm::vec2 kFinger{540.0f, 1200.0f};

// Holds the pointer with the stick at `axis` for `seconds`, then lets go.
Step HoldStick(const Call& call, glm::vec2 axis, double seconds, std::string* why) {
    PointerInput* pointer = call.scene.Service<PointerInput>();
    FloatingJoystick* joystick = call.scene.Service<FloatingJoystick>();
    if (!pointer || !joystick) {
        *why = "no pointer input in this run";
        return Step::Failed;
    }
    if (call.first) {
        pointer->SetPointer(true, kFinger);
        joystick->SetAxisOverride(axis);
    }
    if (call.elapsed + ScriptExecutor::kTimeSlack < seconds) return Step::Running;
    joystick->ClearAxisOverride();
    pointer->SetPointer(false, kFinger);
    return Step::Done;
}

Step Stick(const Call& call, std::string* why) {
    const auto& n = call.command.numbers;
    return HoldStick(call, {static_cast<float>(n[0]), static_cast<float>(n[1])}, n[2], why);
}

Step Hold(const Call& call, std::string* why) {
    return HoldStick(call, {0.0f, 0.0f}, call.command.numbers[0], why);
}

Step Press(const Call& call, std::string* why) {
    UiEventSystem* events = call.scene.Service<UiEventSystem>();
    if (events && events->ClickByName(call.command.text)) return Step::Done;
    *why = "no active button named " + Log::Quote(call.command.text);
    return Step::Failed;
}

constexpr double kDefaultGotoTimeout = 30.0;

// Walks the courier towards `goal` with the stick; a goal not reached in time is a warning and
// the script goes on.
Step WalkTo(const Call& call, glm::vec3 goal, std::string* why) {
    PointerInput* pointer = call.scene.Service<PointerInput>();
    FloatingJoystick* joystick = call.scene.Service<FloatingJoystick>();
    PlayerHandler* player = PlayerHandler::Instance.get();
    if (!pointer || !joystick || !player) {
        *why = "no courier to steer in this run";
        return Step::Failed;
    }
    const auto& n = call.command.numbers;
    const size_t timeoutIndex = call.command.verb == ScriptVerb::Goto ? 2 : 0;
    const double timeout = n.size() > timeoutIndex ? n[timeoutIndex] : kDefaultGotoTimeout;
    const NavigationSystem* nav = call.scene.Service<NavigationSystem>();
    CourierPilot pilot;
    const glm::vec3 at = player->transform().position();
    goal.y = at.y;
    const std::optional<glm::vec2> stick = pilot.Steer(nav ? nav->mesh() : nullptr, at, goal);
    const bool late = call.elapsed + ScriptExecutor::kTimeSlack >= timeout;
    if (stick && !late) {
        pointer->SetPointer(true, kFinger);
        joystick->SetAxisOverride(*stick);
        return Step::Running;
    }
    joystick->ClearAxisOverride();
    pointer->SetPointer(false, kFinger);
    if (stick) {
        Log::Warning("line " + std::to_string(call.command.line) + ": goal (" + std::to_string(goal.x) +
                     ", " + std::to_string(goal.z) + ") not reached in " + std::to_string(timeout) + " s");
    }
    return Step::Done;
}

Step Goto(const Call& call, std::string* why) {
    const auto& n = call.command.numbers;
    return WalkTo(call, {static_cast<float>(n[0]), 0.0f, static_cast<float>(n[1])}, why);
}

// "Name" is the first active object so named; "Name/Child/..." then walks down its children,
// for the many nodes that share a name ("HotDogStand/CustomerSpot").
const GameObject* FindByPath(const Scene& scene, const std::string& path) {
    const size_t slash = path.find('/');
    const GameObject* root = scene.Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    const Transform* node = root->transform().Find(path.substr(slash + 1));
    return node && node->gameObject().activeInHierarchy() ? &node->gameObject() : nullptr;
}

Step GotoObject(const Call& call, std::string* why) {
    const GameObject* target = FindByPath(call.scene, call.command.text);
    if (!target && !call.first) {
        // Gone on the way, most often because the courier reached it: a pad that sold its
        // district, a customer who was served and left. The walk is over, not failed.
        if (auto* joystick = call.scene.Service<FloatingJoystick>()) joystick->ClearAxisOverride();
        if (auto* pointer = call.scene.Service<PointerInput>()) pointer->SetPointer(false, kFinger);
        return Step::Done;
    }
    if (!target) {
        *why = "no active object named " + Log::Quote(call.command.text);
        return Step::Failed;
    }
    return WalkTo(call, target->transform().position(), why);
}

}  // namespace

namespace InputCommands {

void Register(ScriptExecutor& executor) {
    executor.Handle(ScriptVerb::Stick, &Stick);
    executor.Handle(ScriptVerb::Hold, &Hold);
    executor.Handle(ScriptVerb::Press, &Press);
    executor.Handle(ScriptVerb::Goto, &Goto);
    executor.Handle(ScriptVerb::GotoObject, &GotoObject);
}

}  // namespace InputCommands
