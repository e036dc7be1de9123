/*
 * Drives the attached scene from the window: each turn checks the script, runs one game frame,
 * then deals with what happened to the window. Events travel in two steps: the loop's poll hook
 * merges them into pending_, and BetweenFrames takes them out once the frame is over, so resizes,
 * back presses and pauses do not land in the middle of one. The render hook draws, swaps and keeps
 * the frame counts that the early screenshot and the timing figures rely on. Attach must come
 * before Run or RunOneFrame, since it makes the router, input and outputs they use.
 */
#include "app/window/SdlBackend.h"

#include <cstdio>
#include <thread>
#include <utility>

#include "app/BackKey.h"
#include "app/GameRuntime.h"
#include "app/PointerRouter.h"
#include "app/SaveFiles.h"
#include "app/ScriptExecutor.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlAudioOutput.h"
#include "app/window/SdlHaptics.h"
#include "app/window/SdlWindow.h"
#include "delivery/UIManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "render/Renderer.h"

namespace {

constexpr const char* kTitle = "Courier City";
constexpr int kBackgroundPollMs = 100;  // how often a paused window looks for its return
constexpr float kRestHeight = 0.625f;   // the keys' resting thumb, as a share of the screen height

void SleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

// The window comes first because the renderer needs its GL context. If the renderer fails, the
// local pointer destroys the half-built backend and closes the window with it.
std::unique_ptr<SdlBackend> SdlBackend::Open(Options options, std::string* error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(kTitle, options.windowSize, error);
    if (!window) return nullptr;
    std::unique_ptr<SdlBackend> backend(new SdlBackend(std::move(options), std::move(window)));
    if (!backend->renderer_.Init(error)) return nullptr;
    // Two things can hold a frame back, the swap waiting for the display and the pacer's own cap,
    // so both are lifted.
    if (backend->options_.noPacing) {
        backend->window_->StopVsync();
        backend->pacer_.Uncap();
        Log::Info("no pacing: frames are neither capped nor synced to the display");
    }
    return backend;
}

// Members are set in the order they are declared, so window_ already holds the window when pacer_
// asks it about vsync. The parameter is empty by then and must not be used there.
SdlBackend::SdlBackend(Options options, std::unique_ptr<SdlWindow> window)
    : options_(std::move(options)),
      window_(std::move(window)),
      pacer_(
          window_->vsync(), [this] { return Now(); }, &SleepFor),
      overlay_(kTitle) {}

// Defined here, where the types the header only forward-declares are complete, as their unique_ptr
// members need.
SdlBackend::~SdlBackend() = default;

// Seconds on a steady clock, so a change of the system time never makes it jump.
double SdlBackend::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Order matters: input_ keeps a reference to the router, so the router is made first, and
// FitScreen needs both runtime_ and router_. The hooks capture this backend.
void SdlBackend::Attach(GameRuntime& runtime) {
    runtime_ = &runtime;
    Scene& scene = runtime.scene();
    audio_ = std::make_unique<SdlAudioOutput>(&runtime.audio());
    scene.Provide<AudioOutput>(audio_.get());
    haptics_ = std::make_unique<SdlHaptics>(gamepad_, &runtime.haptics(), [this] { return Now(); });
    if (Haptics* haptics = scene.Service<Haptics>()) haptics->SetOutput(haptics_.get());
    router_ = std::make_unique<PointerRouter>(runtime.pointer(), runtime.joystick(),
                                              scene.Service<UiEventSystem>());
    input_ = std::make_unique<SdlInput>(*window_, gamepad_, *router_, runtime.joystick().settings().deadZone);
    FrameLoop::Hooks& hooks = runtime.loop().hooks();
    // Merged, not assigned, so events from an earlier poll that nobody has acted on yet are kept.
    hooks.pollInput = [this] { pending_.Merge(input_->Poll()); };
    hooks.render = [this] { RenderFrame(); };
    FitScreen();
}

void SdlBackend::AddScriptCommands(ScriptExecutor& script) {
    script.Handle(ScriptVerb::Screenshot, [this](const ScriptExecutor::Call& call, std::string* why) {
        return Capture(call.command.text, why) ? ScriptExecutor::Step::Done : ScriptExecutor::Step::Failed;
    });
}

RunEnd SdlBackend::Run(Scene& scene, ScriptExecutor& script, std::optional<double> secondsLimit) {
    if (!runtime_ || &runtime_->scene() != &scene) {
        Log::Error("the window can only run the scene it was attached to");
        return RunEnd::Quit;
    }
    const RunEnd end = Frames(scene, script, secondsLimit);
    if (options_.noPacing) LogFrameTimes();
    // Taken after the loop has ended, whatever ended it, and written to the same path as the early
    // shot.
    CaptureForOption("at exit");
    return end;
}

RunEnd SdlBackend::Frames(Scene& scene, ScriptExecutor& script, std::optional<double> secondsLimit) {
    while (true) {
        if (const std::optional<RunEnd> end = RunOneFrame(scene, script, secondsLimit)) return *end;
    }
}

// An empty result means carry on; a value ends the run. The script goes first, so it can end the
// run before another frame is played.
std::optional<RunEnd> SdlBackend::RunOneFrame(Scene& scene, ScriptExecutor& script,
                                              std::optional<double> secondsLimit) {
    // Reached only with an outside frame loop: otherwise BetweenFrames does not return while in
    // the background, except to quit. The script and its time limit are not looked at here either.
    if (outsideFrames_ && backgrounded_) {
        // No game frame in the background: only a look for the window's return.
        return BetweenFrames(scene) ? std::optional<RunEnd>(RunEnd::Quit) : std::nullopt;
    }
    if (const std::optional<RunEnd> end = ScriptBeforeFrame(scene, script, secondsLimit)) return end;
    runtime_->loop().RunFrame(pacer_.NextStep());
    // The render hook has already counted this frame, so the shot follows the third frame shown.
    if (framesShown_ == kFirstShotFrames) CaptureForOption("after the first frames");
    if (BetweenFrames(scene)) return RunEnd::Quit;
    return std::nullopt;
}

void SdlBackend::RenderFrame() {
    // The overlay's pass times wait for each pass in turn; only while it is shown.
    renderer_.SetPassTiming(overlay_.shown());
    renderer_.Draw(runtime_->scene(), &runtime_->joystick(), window_->drawableSize());
    const double beforeSwap = Now();
    window_->Swap();
    if (overlay_.shown()) Renderer::WaitForFrame();  // the swap's own work, not the next frame's
    const double swapSeconds = Now() - beforeSwap;
    ++framesShown_;
    // The first frames are left out of the mean: after 10 shown frames, 7 have been measured.
    if (framesShown_ > kFirstShotFrames) {
        ++measuredFrames_;
        measuredSeconds_ += pacer_.lastFrameSeconds();
    }
    haptics_->Update();
    const RenderStats& stats = renderer_.stats();
    LogSmoothEdges(stats.smoothEdges);
    // The edge filter finishes the scene's picture, so the overlay counts it with the scene.
    const DevOverlay::Passes passes{stats.shadowMs, stats.sceneMs + stats.edgeMs, stats.uiMs,
                                    swapSeconds * 1000.0};
    if (const std::optional<std::string> title =
            overlay_.Frame(pacer_.lastFrameSeconds(), stats.drawCalls, Now(), passes)) {
        window_->SetTitle(*title);
    }
}

// With no measured frames the mean is given as 0.00 instead of dividing by zero. 0.5 s over 100
// frames gives 5.00 ms.
void SdlBackend::LogFrameTimes() const {
    const double ms =
        measuredFrames_ > 0 ? measuredSeconds_ * 1000.0 / static_cast<double>(measuredFrames_) : 0.0;
    char line[96];
    std::snprintf(line, sizeof line, "frame time: %.2f ms mean over %lld frames", ms, measuredFrames_);
    Log::Info(line);
}

void SdlBackend::LogSmoothEdges(bool on) {
    // An empty optional equals neither true nor false, so the first call gets past this and logs.
    if (smoothEdges_ == on) return;
    smoothEdges_ = on;
    Log::Info(on ? "smooth edges: on" : "smooth edges: off");
}

// In the foreground this makes one pass. In the background it either loops here, blocking in Poll,
// or with an outside frame loop returns at once and is called again.
bool SdlBackend::BetweenFrames(Scene& scene) {
    // Emptying pending_ as it is read makes each event count once.
    WindowEvents events = std::exchange(pending_, WindowEvents{});
    while (true) {
        // Quit wins over the rest of the batch, which is dropped.
        if (events.quit) return true;
        ActOn(events);
        SetBackgrounded(input_->backgrounded(), scene);
        if (!backgrounded_) return false;
        if (outsideFrames_) {
            // These events wait in pending_ for the next call, which is also where a return to the
            // foreground is noticed.
            pending_.Merge(input_->Poll(0));
            return false;
        }
        if (events.exposed) {
            // No frames run in the background, but an uncovered window still shows the last one.
            renderer_.Draw(scene, &runtime_->joystick(), window_->drawableSize());
            window_->Swap();
        }
        // Replaces the batch just acted on; merging would repeat its toggles and back presses.
        events = input_->Poll(kBackgroundPollMs);
    }
}

void SdlBackend::ActOn(const WindowEvents& events) {
    if (events.toggleFullscreen) window_->ToggleFullscreen();
    // Toggled before the check below, so F3 and F5 in one batch are judged by the overlay as it
    // stands after the toggle.
    if (events.toggleOverlay) overlay_.Toggle();
    // The money buttons are for developers: only the overlay reaches them, never a player's screen.
    if (UIManager* ui = UIManager::Instance.get(); ui && overlay_.shown()) {
        for (int i = 0; i < events.cheatCash; ++i) ui->CheatCoinAdd();
        for (int i = 0; i < events.cheatTips; ++i) ui->CheatTipsAdd();
        for (int i = 0; i < events.cheatPartyOrder; ++i) ui->PartyOrderAdSuccessMethod();
    }
    for (int i = 0; i < events.back; ++i) (void)BackKey::Press(runtime_->scene());
    // A fullscreen switch refits at once, without waiting for the resize event.
    if (events.resized || events.toggleFullscreen) FitScreen();
}

// Only a change does anything, so the scene gets one pause and one resume however often this is
// called.
void SdlBackend::SetBackgrounded(bool backgrounded, Scene& scene) {
    if (backgrounded == backgrounded_) return;
    backgrounded_ = backgrounded;
    Log::Info(backgrounded ? "window in the background: paused" : "window back: resumed");
    if (backgrounded) router_->Release();
    audio_->SetPaused(backgrounded);
    scene.BroadcastPause(backgrounded);
    // The time away is not one long frame.
    if (!backgrounded) pacer_.Restart();
}

void SdlBackend::FitScreen() {
    // The renderer keeps the UI's screen current from then on; this covers the time before the
    // next frame is drawn, so pointer hits agree with the new size at once.
    const glm::ivec2 size = window_->drawableSize();
    Scene& scene = runtime_->scene();
    if (UiRoot* root = scene.Service<UiRoot>()) Renderer::UpdateUiRoot(*root, scene, size);
    // A 540 by 960 drawable puts the resting thumb at (270, 600).
    router_->SetRestSpot({static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * kRestHeight});
}

bool SdlBackend::Capture(const std::filesystem::path& file, std::string* error) {
    // Drawn again rather than kept from the last frame: the shown buffer cannot be read back.
    if (SaveFiles::Holds(options_.dataDir, file)) {
        if (error) {
            *error = "cannot write the screenshot " + Log::Quote(file.string()) + ": " + SaveFiles::kRefusal;
        }
        return false;
    }
    // Read once, so the drawing, the pixels read back and the saved picture agree on their size.
    const glm::ivec2 size = window_->drawableSize();
    renderer_.Draw(runtime_->scene(), &runtime_->joystick(), size);
    return Screenshot::Save(file, size, renderer_.ReadPixels(size), error);
}

// A failed shot is logged and counted but does not stop the run; without the option this does
// nothing.
void SdlBackend::CaptureForOption(const char* when) {
    if (!options_.screenshot) return;
    std::string error;
    if (Capture(*options_.screenshot, &error)) {
        Log::Info(std::string("screenshot ") + when + ": " + options_.screenshot->string());
        return;
    }
    Log::Error(error);
    ++failedShots_;
}
