#pragma once
// Carries out an automation script between frames in game time. The backend calls Advance before
// every frame; it runs each command that is due and says whether to run another frame. Each verb
// has a handler; the executor brings wait, dump, pause, resume and quit, and backends or input
// drivers add the rest (stick, press, goto ...) with Handle. A verb without a handler is "not
// available yet", or refused for the reason a backend gives, which Unavailable reports before
// anything runs. Once told the data folder, no file the script names may be a file of the save.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/AutomationScript.h"

class Scene;

class ScriptExecutor {
public:
    // What a handler says about its command, asked again before each frame while Running.
    enum class Step { Done, Running, Quit, Failed };
    // What Advance says to the backend.
    enum class Status { NeedsFrame, Finished, Quit, Failed };

    struct Call {
        const ScriptCommand& command;
        Scene& scene;
        double elapsed;  // game seconds since the command started
        bool first;      // the command's first call
    };
    // Returns Failed with *why set for a run-time failure (a missing button, a goto timeout).
    using Handler = std::function<Step(const Call& call, std::string* why)>;

    // Exit status for a command the run cannot carry out: a bad script line.
    static constexpr int kNotAvailable = AutomationScript::kBadScript;
    // Game time is a sum of float frame steps, so N frames may come up a hair short of N steps'
    // worth of seconds; waits and time limits allow this much so they do not run a frame too many.
    static constexpr double kTimeSlack = 1e-6;

    explicit ScriptExecutor(AutomationScript script);
    // The built-in handlers point back at this executor.
    ScriptExecutor(const ScriptExecutor&) = delete;
    ScriptExecutor& operator=(const ScriptExecutor&) = delete;

    // Adds or replaces the handler of `verb`.
    void Handle(ScriptVerb verb, Handler handler);
    // Says why `verb` cannot run here (a screenshot without a window), for Unavailable.
    void Refuse(ScriptVerb verb, std::string why);
    // "<script> line N: '<command>' is not available yet" (or the reason it was refused) for the
    // first command without a handler.
    [[nodiscard]] std::optional<std::string> Unavailable() const;
    // Keeps the files the script writes off the save in `dataDir`, from now on and at each write.
    void GuardSave(std::filesystem::path dataDir);
    // "<script> line N: '<command>': cannot write '<file>': ..." for the first command whose file
    // is one of the save, or empty.
    [[nodiscard]] std::optional<std::string> WritesIntoSave() const;
    // Whether `file` is one of the save in the guarded folder; false before GuardSave.
    [[nodiscard]] bool IsSaveFile(const std::filesystem::path& file) const;

    // Runs every command due at the scene's current game time.
    [[nodiscard]] Status Advance(Scene& scene);

    // After Failed: "<script> line N: <why>".
    [[nodiscard]] const std::string& error() const noexcept { return error_; }
    // Dumps that could not be written; the run goes on and the app exits with status 1.
    [[nodiscard]] int failedDumps() const noexcept { return failedDumps_; }

private:
    Status Fail(const ScriptCommand& command, const std::string& why);

    AutomationScript script_;
    std::unordered_map<ScriptVerb, Handler> handlers_;
    std::unordered_map<ScriptVerb, std::string> refusals_;
    std::optional<std::filesystem::path> dataDir_;
    size_t next_ = 0;
    bool started_ = false;
    double startTime_ = 0.0;
    std::string error_;
    int failedDumps_ = 0;
};
