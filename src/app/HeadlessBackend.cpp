#include "app/HeadlessBackend.h"

#include <cmath>
#include <string>

#include "app/ScriptExecutor.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

float CheckedStep(float frameStep) {
    if (std::isfinite(frameStep) && frameStep > 0.0f) {
        return frameStep;
    }
    Log::Warning("headless frame step " + std::to_string(frameStep) +
                 " s is not a positive number; using 1/60 s");
    return HeadlessBackend::kFrameStep;
}

}  // namespace

HeadlessBackend::HeadlessBackend(float frameStep) : frameStep_(CheckedStep(frameStep)) {}

// With no window there is nothing of its own to drive: input commands come from handlers that
// inject into the game, the same for every backend. There is no picture to take either.
void HeadlessBackend::AddScriptCommands(ScriptExecutor& script) {
    script.Refuse(ScriptVerb::Screenshot, "needs the game window; not available in a headless run");
}

RunEnd HeadlessBackend::Run(Scene& scene, ScriptExecutor& script, std::optional<double> secondsLimit) {
    // The scene's runtime ties its services into the loop; a bare scene gets a plain loop.
    FrameLoop plain(scene);
    FrameLoop& loop = scene.Service<FrameLoop>() ? *scene.Service<FrameLoop>() : plain;
    while (true) {
        if (const std::optional<RunEnd> end = ScriptBeforeFrame(scene, script, secondsLimit)) return *end;
        loop.RunFrame(frameStep_);
    }
}
