/*
 * Wires the game's systems to one scene: the frame loop calls into them through hooks, and the
 * scene hands them out as services registered by type. The scene is held by reference and used
 * again in the destructor, so it must outlive the runtime.
 */
#include "app/GameRuntime.h"

#include "engine/core/Scene.h"

GameRuntime::GameRuntime(Scene& scene)
    : scene_(scene),
      physics_(scene),
      navigation_(scene),
      uiEvents_(scene),
      haptics_(&hapticsOutput_),
      loop_(scene, FrameLoop::Hooks{.pollInput = {},
                                    .beginFixedStep =
                                        [this](float) {
                                            // The joystick samples the pointer, so the pointer
                                            // must enter the new step first.
                                            pointer_.BeginFixedStep();
                                            joystick_.Sample(pointer_);
                                        },
                                    .physicsStep = [this](float dt) { physics_.Step(dt); },
                                    .frameSettled = [this] { uiEvents_.NoteFrame(); },
                                    .render = {}}) {
    audio_.SetClock([this] { return scene_.preciseTime(); });
    scene_.Provide<FrameLoop>(&loop_);
    scene_.Provide<PointerInput>(&pointer_);
    scene_.Provide<FloatingJoystick>(&joystick_);
    scene_.Provide<UiRoot>(&uiRoot_);
    scene_.Provide<UiEventSystem>(&uiEvents_);
    scene_.Provide<AudioOutput>(&audio_);
    scene_.Provide<NullAudioOutput>(&audio_);  // the record of sounds played, for the state dump
    scene_.Provide<RecordingHapticsOutput>(&hapticsOutput_);
    scene_.Provide<Haptics>(&haptics_);
    scene_.Provide<WallClock>(&clock_);
    scene_.Provide<RenderOptions>(&renderOptions_);
}

GameRuntime::~GameRuntime() {
    // This body runs before the members are destroyed, so the scene drops each pointer while its
    // object still exists. Both audio types need clearing, as each was provided separately for the
    // one object.
    scene_.Provide<FrameLoop>(nullptr);
    scene_.Provide<PointerInput>(nullptr);
    scene_.Provide<FloatingJoystick>(nullptr);
    scene_.Provide<UiRoot>(nullptr);
    scene_.Provide<UiEventSystem>(nullptr);
    scene_.Provide<AudioOutput>(nullptr);
    scene_.Provide<NullAudioOutput>(nullptr);
    scene_.Provide<RecordingHapticsOutput>(nullptr);
    scene_.Provide<Haptics>(nullptr);
    scene_.Provide<WallClock>(nullptr);
    scene_.Provide<RenderOptions>(nullptr);
}
