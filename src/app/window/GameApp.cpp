#include "app/window/GameApp.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "app/AssetsFolder.h"
#include "app/AutomationScript.h"
#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/HeadlessBackend.h"
#include "app/InputCommands.h"
#include "app/SaveFiles.h"
#include "app/ScriptExecutor.h"
#include "app/StateDump.h"
#include "app/StopSignal.h"
#include "app/window/SdlBackend.h"
#include "app/window/SdlWindow.h"
#include "autoplay/AutoplayCourier.h"
#include "autoplay/RunRecorder.h"
#include "core/SavedState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/FolderLock.h"
#include "engine/prefs/Preferences.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "world/CityFiles.h"
#include "world/GameSceneBuilder.h"

namespace {

constexpr int kOk = 0;
// Also the status for settings or a city that cannot be loaded, a data folder that cannot be used
// and an unexpected exception.
constexpr int kCannotWrite = 1;
constexpr double kDefaultRunSeconds = 60.0;
// The last attempt at writing held sets may wait out an outside lock this long [ms].
constexpr int kQuitWaitMs = 2000;

// The city, tuning and build settings: COURIER_ASSETS, else the installed data, else the source
// tree's.
std::filesystem::path AssetsDir() {
    return AssetsFolder::Find(std::getenv("COURIER_ASSETS"), AssetsFolder::RunningBinary(),
                              COURIER_INSTALLED_ASSETS, COURIER_ASSETS_DIR);
}

// Folds the high half of the tick count onto the low half, so the seed draws on all 64 bits: ticks
// of 0x100000005 give 5 ^ 1 = 4.
std::uint32_t ClockSeed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

// The script the options name (an empty one without --script), or empty with *status and *error set.
std::optional<AutomationScript> LoadScript(const GameOptions& options, int* status, std::string* error) {
    if (!options.script) {
        return AutomationScript::Parse("", "", nullptr);
    }
    const std::string name = options.script->string();
    std::ifstream file(*options.script, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Tested after the read, so a file that did not open and one that failed midway both end here.
    if (!file.is_open() || file.bad()) {
        *status = CommandLine::kBadArguments;
        *error = "cannot read the script " + Log::Quote(name) + ": " + std::generic_category().message(errno);
        return std::nullopt;
    }
    *status = AutomationScript::kBadScript;
    // The status set above counts only when the parse returns empty; the caller ignores it
    // otherwise.
    return AutomationScript::Parse(text, name, error);
}

// An explicit --seconds wins; a script alone runs to its end; with neither, a window stays until
// the player closes it (a limit never reached) and a headless run, which nobody can close, is a
// minute.
std::optional<double> RunLimit(const GameOptions& options, bool windowed) {
    if (options.seconds) {
        return options.seconds;
    }
    if (options.script) {
        return std::nullopt;
    }
    return windowed ? std::numeric_limits<double>::infinity() : kDefaultRunSeconds;
}

// Takes Cash and Tip from the preferences, not from the scene's objects; a key that is missing
// there shows as 0.
std::string Summary(const Scene& scene, const Preferences& prefs, bool windowed) {
    const nlohmann::json saved = SavedState::Read(prefs);
    std::ostringstream line;
    line << (windowed ? "Windowed run: " : "Headless run: ") << std::fixed << std::setprecision(2)
         << scene.preciseTime() << " s of game time, " << scene.frameCount() << " frames, Cash "
         << saved.value("Cash", 0) << ", Tip " << saved.value("Tip", 0) << "\n";
    return line.str();
}

// --dump-state at exit, unless its path has come to name a file of the save during the run.
bool WriteDump(const Scene& scene, const GameOptions& options) {
    if (!SaveFiles::Holds(options.dataDir, *options.dumpState))
        return StateDump::Write(scene, *options.dumpState, nullptr);
    Log::Error("cannot write the state dump " + Log::Quote(options.dumpState->string()) + ": " +
               SaveFiles::kRefusal);
    return false;
}

// Builds the scene over the open save, runs it and writes the dump; returns the exit status.
// `window` is the backend when the run is windowed, else null.
int Play(const GameOptions& options, std::uint32_t seed, Preferences& prefs, Backend& backend,
         SdlBackend* window, ScriptExecutor& script, std::ostream& out, std::ostream& err) {
    Scene scene;
    GameRuntime runtime(scene);
    if (window) window->Attach(runtime);
    if (options.clock) {
        runtime.clock().FollowGameTime(*options.clock, [&scene] { return scene.preciseTime(); });
    }
    scene.random().Seed(seed);
    scene.Provide<Preferences>(&prefs);
    std::string problem;
    const std::filesystem::path assets = AssetsDir();
    Log::Info("Game data: " + Log::Quote(assets.string()));
    std::optional<BuildSettings> settings = BuildSettings::Load(assets / "build-settings.json", &problem);
    if (!settings) {
        err << problem << "\n";
        return kCannotWrite;
    }
    scene.Provide<BuildSettings>(&*settings);
    Device device(window != nullptr);
    scene.Provide<Device>(&device);
    AdsMode ads = options.ads.value_or(AdsMode::Normal);
    scene.Provide<AdsMode>(&ads);
    EventLog events(options.dataDir / "events.jsonl", [&scene] { return scene.preciseTime(); });
    events.ConcealSettings(*settings);
    scene.Provide<EventLog>(&events);
    AttributionSdk attribution(&events);
    scene.Provide<AttributionSdk>(&attribution);
    AnalyticsSdk analytics(&events, settings->analyticsGameKey, settings->analyticsSecretKey);
    scene.Provide<AnalyticsSdk>(&analytics);
    const CityLoadResult city = BuildGameScene(scene, CityFiles::InFolder(assets));
    if (!city) {
        err << city.error << "\n";
        return kCannotWrite;
    }
    if (options.autoplay) scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
    RunRecorder* recorder = nullptr;
    if (options.reportDir) {
        if (const std::string why = RunRecorder::PrepareFolder(*options.reportDir); !why.empty()) {
            err << "--report: cannot write into " << Log::Quote(options.reportDir->string()) << ": " << why
                << "\n";
            return kCannotWrite;
        }
        recorder = &scene.CreateObject("RunRecorder").AddComponent<RunRecorder>();
    }
    const RunEnd end = backend.Run(scene, script, RunLimit(options, window != nullptr));
    scene.BroadcastQuit();

    const bool lostPictures = window && window->failedScreenshots() > 0;
    int status = script.failedDumps() > 0 || lostPictures ? kCannotWrite : kOk;
    if (!prefs.RetryPending(kQuitWaitMs)) {
        err << "progress could not be saved: " << prefs.pendingCount() << " change(s) not written to '"
            << prefs.path().string() << "'\n";
        status = kCannotWrite;
    }
    if (options.dumpState && !WriteDump(scene, options)) status = kCannotWrite;
    if (recorder) {
        if (const std::string why = recorder->WriteReport(*options.reportDir); !why.empty()) {
            err << "--report: cannot write " << Log::Quote((*options.reportDir).string()) << ": " << why
                << "\n";
            status = kCannotWrite;
        }
    }
    if (end == RunEnd::ScriptFailed) {
        err << script.error() << "\n";
        status = AutomationScript::kBadScript;
    }
    out << Summary(scene, prefs, window != nullptr);
    return status;
}

// The window, unless --headless is given, no display is named or the window cannot be opened;
// each fallback to headless is said once.
std::unique_ptr<SdlBackend> OpenWindow(const GameOptions& options, std::ostream& err) {
    if (options.headless) return nullptr;
    if (!SdlWindow::DisplayNamed()) {
        err << "no display found; running headless (use --headless to silence this)\n";
        return nullptr;
    }
    std::string why;
    SdlBackend::Options windowed{.screenshot = options.screenshot,
                                 .windowSize = std::nullopt,
                                 .dataDir = options.dataDir,
                                 .noPacing = options.noPacing};
    if (options.window) windowed.windowSize = glm::ivec2(options.window->width, options.window->height);
    std::unique_ptr<SdlBackend> window = SdlBackend::Open(std::move(windowed), &why);
    if (!window) {
        err << "cannot open the game window (" << why
            << "); running headless (use --headless to silence this)\n";
    }
    return window;
}

// Once the folder is locked (and so made): an output that is a file of the save, checked again
// now that its files can be compared, or the log that cannot be opened. The exit status, or empty.
std::optional<int> OpenOutputs(const GameOptions& options, ScriptExecutor& executor, std::ostream& err) {
    if (const std::optional<std::string> refused = CommandLine::OutputIntoSave(options)) {
        err << *refused << "\n";
        return CommandLine::kBadArguments;
    }
    executor.GuardSave(options.dataDir);
    if (const std::optional<std::string> line = executor.WritesIntoSave()) {
        err << *line << "\n";
        return AutomationScript::kBadScript;
    }
    if (options.logFile && !Log::ToFile(options.logFile->string())) {
        err << "--log: cannot open " << Log::Quote(options.logFile->string()) << " for writing\n";
        return CommandLine::kBadArguments;
    }
    return std::nullopt;
}

// The script and the folder's lock come before any output is opened, so a run refused for
// either leaves every file as it found it (another game's log, a script named as the log).
int RunWith(const GameOptions& options, std::ostream& out, std::ostream& err) {
    int status = kOk;
    std::string problem;
    std::optional<AutomationScript> script = LoadScript(options, &status, &problem);
    if (!script) {
        err << problem << "\n";
        return status;
    }
    StopSignal::Install();
    const std::unique_ptr<SdlBackend> window = OpenWindow(options, err);
    if (!window && options.screenshot) {
        err << "--screenshot: needs the game window; not available in a headless run\n";
        return CommandLine::kBadArguments;
    }
    HeadlessBackend headless;
    Backend& backend = window ? static_cast<Backend&>(*window) : headless;
    ScriptExecutor executor(std::move(*script));
    InputCommands::Register(executor);
    backend.AddScriptCommands(executor);
    if (const std::optional<std::string> missing = executor.Unavailable()) {
        err << *missing << "\n";
        return ScriptExecutor::kNotAvailable;
    }

    const std::optional<FolderLock> lock = FolderLock::Acquire(options.dataDir, &problem);
    if (!lock) {
        err << "cannot use data folder " << Log::Quote(options.dataDir.string()) << ": " << problem << "\n";
        return kCannotWrite;
    }
    if (const std::optional<int> refused = OpenOutputs(options, executor, err)) return *refused;
    const std::uint32_t seed = options.seed.value_or(ClockSeed());
    Log::Info("Seed: " + std::to_string(seed));
    const std::unique_ptr<Preferences> prefs = Preferences::Open(options.dataDir, &problem);
    if (!prefs) {
        err << "cannot use data folder " << Log::Quote(options.dataDir.string()) << ": " << problem << "\n";
        return kCannotWrite;
    }
    return Play(options, seed, *prefs, backend, window.get(), executor, out, err);
}

}  // namespace

int GameApp::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) noexcept {
    try {
        CommandLineResult parsed = CommandLine::Parse(argc, argv);
        // Printed before the options are looked at, so the parser's messages appear even when
        // there is nothing to run.
        out << parsed.out;
        err << parsed.err;
        if (!parsed.options) {
            return parsed.exitStatus;
        }
        return RunWith(*parsed.options, out, err);
    } catch (const std::exception& e) {
        err << "courier-city: unexpected failure: " << e.what() << "\n";
        return kCannotWrite;
    }
}
