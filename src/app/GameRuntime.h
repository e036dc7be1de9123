#pragma once
// Everything a running scene needs from outside the game code: physics, navigation, pointer
// and joystick, UI events, audio and haptics outputs, the wall clock, the render options, and the
// frame loop that ties them into the engine's frame order. Every backend runs the scene through one of these,
// so the game cannot tell which backend it runs under.
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/FrameLoop.h"
#include "engine/graphics/RenderOptions.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "platform/WallClock.h"

class Scene;

class GameRuntime {
public:
    explicit GameRuntime(Scene& scene);
    // Withdraws every service, so components torn down later find none instead of a dead one.
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    [[nodiscard]] Scene& scene() noexcept { return scene_; }
    [[nodiscard]] FrameLoop& loop() noexcept { return loop_; }
    [[nodiscard]] PointerInput& pointer() noexcept { return pointer_; }
    [[nodiscard]] FloatingJoystick& joystick() noexcept { return joystick_; }
    [[nodiscard]] NullAudioOutput& audio() noexcept { return audio_; }
    [[nodiscard]] RecordingHapticsOutput& haptics() noexcept { return hapticsOutput_; }
    [[nodiscard]] WallClock& clock() noexcept { return clock_; }
    [[nodiscard]] RenderOptions& renderOptions() noexcept { return renderOptions_; }

private:
    Scene& scene_;
    PhysicsSystem physics_;
    NavigationSystem navigation_;
    PointerInput pointer_;
    FloatingJoystick joystick_;
    UiRoot uiRoot_;
    UiEventSystem uiEvents_;
    NullAudioOutput audio_;
    RecordingHapticsOutput hapticsOutput_;
    Haptics haptics_;
    WallClock clock_;
    RenderOptions renderOptions_;
    FrameLoop loop_;
};
