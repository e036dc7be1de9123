#include "app/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include "app/StateDump.h"
#include "app/window/SdlBackend.h"
#include "engine/core/Log.h"

// For the page's script: the running game's state dump, and whether its run has ended.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* courier_state_dump(WebBackend* backend) {
    return backend->StateDumpText();
}
EMSCRIPTEN_KEEPALIVE int courier_run_ended(const WebBackend* backend) {
    return backend->ended() ? 1 : 0;
}
}

void WebBackend::AddScriptCommands(ScriptExecutor& script) {
    window_.AddScriptCommands(script);
}

RunEnd WebBackend::Run(Scene& scene, ScriptExecutor& script, std::optional<double> secondsLimit) {
    scene_ = &scene;
    script_ = &script;
    limit_ = secondsLimit;
    window_.FollowOutsideFrames();
    // The browser's loop is entered by unwinding this call, and the unwinding hands the stack
    // back above the scene and everything else its callers made there; calls into the module
    // from then on (frames, input, timers) start below this frame, so those stay as they are.
    const auto deepest = static_cast<int>(emscripten_stack_get_current());
    EM_ASM(
        {
            const deepest = $0;
            addOnPostRun(function() { stackRestore(deepest); });
            if (Module.courierStarted) Module.courierStarted($1);
        },
        deepest, this);
    Log::Info("playing in the page");
    emscripten_set_main_loop_arg(&WebBackend::Frame, this, 0, 1);
    return RunEnd::Quit;  // not reached: the call above does not return
}

const char* WebBackend::StateDumpText() {
    dump_ = scene_ ? StateDump::Build(*scene_).dump(2) : std::string("{}");
    return dump_.c_str();
}

void WebBackend::Frame(void* self) {
    auto& web = *static_cast<WebBackend*>(self);
    if (web.ended_) return;
    if (const std::optional<RunEnd> end = web.window_.RunOneFrame(*web.scene_, *web.script_, web.limit_)) {
        web.ended_ = true;
        emscripten_cancel_main_loop();
        Log::Info("the run has ended; the page keeps its last picture");
    }
}
