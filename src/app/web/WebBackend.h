#pragma once
// Runs the game in a browser page: the window backend's frames (SDL draws into the page's
// canvas, reads its mouse, touch and keys and plays through its audio), one per frame the
// browser asks for, as a page must never block. The page reaches the game through two exported
// calls: the state dump, and whether the run has ended.
#include <optional>
#include <string>

#include "app/Backend.h"

class SdlBackend;

class WebBackend final : public Backend {
public:
    explicit WebBackend(SdlBackend& window) noexcept : window_(window) {}

    void AddScriptCommands(ScriptExecutor& script) override;
    // Hands the frames to the browser and does not return: the page plays until it is closed,
    // and what the caller keeps on its stack stays in place for the frames to use.
    [[nodiscard]] RunEnd Run(Scene& scene, ScriptExecutor& script,
                             std::optional<double> secondsLimit) override;

    // The state dump of the running scene as JSON text, valid until the next call.
    [[nodiscard]] const char* StateDumpText();
    [[nodiscard]] bool ended() const noexcept { return ended_; }

private:
    static void Frame(void* self);

    SdlBackend& window_;
    Scene* scene_ = nullptr;
    ScriptExecutor* script_ = nullptr;
    std::optional<double> limit_;
    std::string dump_;
    bool ended_ = false;
};
