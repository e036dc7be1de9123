/*
 * Runs a parsed script one command at a time through a table of handlers keyed by verb. The
 * constructor registers the commands that need only the scene or the dump writer; other code adds
 * or refuses the rest. Unavailable and WritesIntoSave scan the whole script without running it,
 * and the second finds nothing until GuardSave has set the folder. Advance runs commands until one
 * needs another frame, fails or quits, or the script ends.
 */
#include "app/ScriptExecutor.h"

#include <utility>

#include "app/SaveFiles.h"
#include "app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

ScriptExecutor::ScriptExecutor(AutomationScript script) : script_(std::move(script)) {
    Handle(ScriptVerb::Wait, [](const Call& call, std::string*) {
        // Elapsed time counts from the command's own start: a wait of 2 begun at 10 s ends once
        // the scene reaches 12 s, less kTimeSlack.
        return call.elapsed + kTimeSlack >= call.command.numbers.front() ? Step::Done : Step::Running;
    });
    // A dump that is refused or fails only adds to failedDumps_, and the script goes on.
    Handle(ScriptVerb::Dump, [this](const Call& call, std::string*) {
        if (IsSaveFile(call.command.text)) {
            Log::Error("cannot write the state dump " + Log::Quote(call.command.text) + ": " +
                       SaveFiles::kRefusal);
            ++failedDumps_;
        } else if (!StateDump::Write(call.scene, call.command.text, nullptr)) {
            ++failedDumps_;
        }
        return Step::Done;
    });
    Handle(ScriptVerb::Pause, [](const Call& call, std::string*) {
        call.scene.BroadcastPause(true);
        return Step::Done;
    });
    Handle(ScriptVerb::Resume, [](const Call& call, std::string*) {
        call.scene.BroadcastPause(false);
        return Step::Done;
    });
    Handle(ScriptVerb::Quit, [](const Call&, std::string*) { return Step::Quit; });
}

void ScriptExecutor::Handle(ScriptVerb verb, Handler handler) {
    handlers_[verb] = std::move(handler);
}

void ScriptExecutor::Refuse(ScriptVerb verb, std::string why) {
    refusals_[verb] = std::move(why);
}

std::optional<std::string> ScriptExecutor::Unavailable() const {
    for (const ScriptCommand& command : script_.commands()) {
        // A handler outranks a refusal of the same verb, whichever was registered first.
        if (handlers_.contains(command.verb)) continue;
        const auto refused = refusals_.find(command.verb);
        return script_.name() + " line " + std::to_string(command.line) + ": '" +
               std::string(ScriptVerbName(command.verb)) + "' " +
               (refused != refusals_.end() ? refused->second : "is not available yet");
    }
    return std::nullopt;
}

void ScriptExecutor::GuardSave(std::filesystem::path dataDir) {
    dataDir_ = std::move(dataDir);
}

std::optional<std::string> ScriptExecutor::WritesIntoSave() const {
    for (const ScriptCommand& command : script_.commands()) {
        if (ScriptVerbUsage(command.verb) == "FILE" && IsSaveFile(command.text)) {
            return script_.name() + " line " + std::to_string(command.line) + ": '" +
                   std::string(ScriptVerbName(command.verb)) + "': cannot write " + Log::Quote(command.text) +
                   ": " + SaveFiles::kRefusal;
        }
    }
    return std::nullopt;
}

bool ScriptExecutor::IsSaveFile(const std::filesystem::path& file) const {
    return dataDir_ && SaveFiles::Holds(*dataDir_, file);
}

ScriptExecutor::Status ScriptExecutor::Advance(Scene& scene) {
    const std::vector<ScriptCommand>& commands = script_.commands();
    // Commands that finish at once run back to back within one call, with no frame between them.
    while (next_ < commands.size()) {
        const ScriptCommand& command = commands[next_];
        const auto handler = handlers_.find(command.verb);
        if (handler == handlers_.end()) {
            return Fail(command, "'" + std::string(ScriptVerbName(command.verb)) + "' is not available yet");
        }
        const bool first = !started_;
        if (first) {
            started_ = true;
            startTime_ = scene.preciseTime();
        }
        std::string why;
        const Step step =
            handler->second(Call{command, scene, scene.preciseTime() - startTime_, first}, &why);
        // next_ and started_ stay as they are, so the next call re-enters this command with first
        // false and elapsed still counted from the same start.
        if (step == Step::Running) {
            return Status::NeedsFrame;
        }
        if (step == Step::Failed) {
            return Fail(command, why.empty() ? "failed" : why);
        }
        // Moving on comes before the Quit test, so a further call would resume after the quit
        // command; a failure returns earlier and leaves next_ on the failed one.
        ++next_;
        started_ = false;
        if (step == Step::Quit) {
            return Status::Quit;
        }
    }
    return Status::Finished;
}

ScriptExecutor::Status ScriptExecutor::Fail(const ScriptCommand& command, const std::string& why) {
    error_ = script_.name() + " line " + std::to_string(command.line) + ": " + why;
    return Status::Failed;
}
