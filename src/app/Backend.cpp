/*
 * Decides before a frame whether the run ends and why: a stop request comes first, then the
 * script's outcome, then the time limit. Each call also advances the script, unless a stop was
 * requested.
 */
#include "app/Backend.h"

#include "app/ScriptExecutor.h"
#include "app/StopSignal.h"
#include "engine/core/Scene.h"

std::optional<RunEnd> ScriptBeforeFrame(Scene& scene, ScriptExecutor& script,
                                        std::optional<double> secondsLimit) {
    if (StopSignal::Requested()) return RunEnd::Quit;
    switch (script.Advance(scene)) {
        case ScriptExecutor::Status::Quit:
            return RunEnd::Quit;
        case ScriptExecutor::Status::Failed:
            return RunEnd::ScriptFailed;
        case ScriptExecutor::Status::Finished:
            // With a limit set, a finished script lets the run go on until that limit.
            if (!secondsLimit) return RunEnd::ScriptEnded;
            break;
        case ScriptExecutor::Status::NeedsFrame:
            break;
    }
    if (secondsLimit && scene.preciseTime() + ScriptExecutor::kTimeSlack >= *secondsLimit)
        return RunEnd::TimeLimit;
    return std::nullopt;
}
