#pragma once
// Runs the game with no window: fixed frame steps of game time, as fast as the machine allows,
// with all input from the automation script. Same seed, save and script give the same run.
#include "app/Backend.h"

class HeadlessBackend final : public Backend {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;  // seconds of game time a frame

    // [Limit: frameStep > 0; anything else falls back to kFrameStep with a warning]
    explicit HeadlessBackend(float frameStep = kFrameStep);

    void AddScriptCommands(ScriptExecutor& script) override;
    [[nodiscard]] RunEnd Run(Scene& scene, ScriptExecutor& script,
                             std::optional<double> secondsLimit) override;

private:
    float frameStep_;
};
