#pragma once
// Runs the game in a window: real time, mouse, touch, keyboard and gamepad, sound and rumble.
// Frames follow the real clock (vsync, else a 60 fps cap) and each takes the real time since
// the last as its step, clamped at FramePacer::kMaxStep. The automation script runs as it does
// headless, in game time. Losing focus or being minimised pauses the app: the pause
// notification, then no frames until the window is back, as an app in a phone's background.
// Closing the window ends the run like the script's quit.
#include <chrono>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "app/Backend.h"
#include "app/DevOverlay.h"
#include "app/FramePacer.h"
#include "app/window/SdlGamepad.h"
#include "app/window/SdlInput.h"
#include "app/window/WindowRenderer.h"

class GameRuntime;
class PointerRouter;
class SdlAudioOutput;
class SdlHaptics;
class SdlWindow;

class SdlBackend final : public Backend {
public:
    // --screenshot is first written once this many frames have been shown, then again at exit.
    static constexpr long long kFirstShotFrames = 3;

    struct Options {
        std::optional<std::filesystem::path> screenshot;  // --screenshot FILE
        std::optional<glm::ivec2> windowSize;             // --window WxH, in window units
        std::filesystem::path dataDir;                    // no screenshot replaces a file of its save
        bool noPacing = false;                            // --no-pacing
    };

    // Opens the window and its renderer. Null with *error set when either cannot be had.
    [[nodiscard]] static std::unique_ptr<SdlBackend> Open(Options options, std::string* error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Ties the window into `runtime` before its scene is built: input and drawing in the frame
    // loop's hooks, sound and rumble as the scene's outputs (both still feeding the runtime's
    // records). The runtime must be gone before this backend is.
    void Attach(GameRuntime& runtime);

    // Adds `screenshot FILE`: a PNG of the current frame, at once, without running a frame.
    void AddScriptCommands(ScriptExecutor& script) override;
    // Needs Attach first. Writes --screenshot's picture before it returns.
    [[nodiscard]] RunEnd Run(Scene& scene, ScriptExecutor& script,
                             std::optional<double> secondsLimit) override;

    // For a caller that owns the frame loop (the browser's): one frame of Run, or how the run
    // ended. Frames then follow that caller's timing, without a cap of their own.
    [[nodiscard]] std::optional<RunEnd> RunOneFrame(Scene& scene, ScriptExecutor& script,
                                                    std::optional<double> secondsLimit);
    // A paused window then waits by returning at once, never by blocking the caller.
    void FollowOutsideFrames() noexcept {
        pacer_.Uncap();
        outsideFrames_ = true;
    }

    // Screenshots that could not be written (the script's failures stop it instead).
    [[nodiscard]] int failedScreenshots() const noexcept { return failedShots_; }

private:
    SdlBackend(Options options, std::unique_ptr<SdlWindow> window);

    [[nodiscard]] RunEnd Frames(Scene& scene, ScriptExecutor& script, std::optional<double> secondsLimit);
    void RenderFrame();
    // Acts on the window's events between frames and sits out a pause; true when the run should end.
    [[nodiscard]] bool BetweenFrames(Scene& scene);
    void ActOn(const WindowEvents& events);
    void SetBackgrounded(bool backgrounded, Scene& scene);
    void FitScreen();
    [[nodiscard]] bool Capture(const std::filesystem::path& file, std::string* error);
    void CaptureForOption(const char* when);
    void LogFrameTimes() const;
    // Logs how the scene's edges are drawn, at the first frame and whenever that changes.
    void LogSmoothEdges(bool on);
    [[nodiscard]] double Now() const;

    Options options_;
    std::unique_ptr<SdlWindow> window_;  // first in, last out: the GL objects need its context
    WindowRenderer renderer_;
    SdlGamepad gamepad_;
    std::unique_ptr<SdlAudioOutput> audio_;
    std::unique_ptr<SdlHaptics> haptics_;
    std::unique_ptr<PointerRouter> router_;
    std::unique_ptr<SdlInput> input_;
    FramePacer pacer_;
    DevOverlay overlay_;
    GameRuntime* runtime_ = nullptr;
    WindowEvents pending_;
    bool backgrounded_ = false;
    bool outsideFrames_ = false;
    long long framesShown_ = 0;
    // --no-pacing's figures: frames and their real time after the first kFirstShotFrames.
    long long measuredFrames_ = 0;
    double measuredSeconds_ = 0.0;
    int failedShots_ = 0;
    std::optional<bool> smoothEdges_;  // as last logged
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
