#pragma once
// A way of running the game's frames: headless now, a window later. GameApp picks one; the game
// code cannot tell which runs it.
#include <optional>

class Scene;
class ScriptExecutor;

// Why a run stopped.
enum class RunEnd { ScriptEnded, Quit, TimeLimit, ScriptFailed };

// Runs the script commands due before the next frame: the end of the run, or nothing to go on.
// Commands due at the limit still run, so a closing dump sees the last frame.
[[nodiscard]] std::optional<RunEnd> ScriptBeforeFrame(Scene& scene, ScriptExecutor& script,
                                                      std::optional<double> secondsLimit);

class Backend {
public:
    virtual ~Backend() = default;
    // Adds the script commands this backend carries out itself (input, screenshots). Called
    // before the script is checked for commands that are not available.
    virtual void AddScriptCommands(ScriptExecutor& script) = 0;
    // Runs frames until the script quits or fails, the game time reaches `secondsLimit`, or, with
    // no limit, the script ends. [Limit: secondsLimit > 0 when set]
    [[nodiscard]] virtual RunEnd Run(Scene& scene, ScriptExecutor& script,
                                     std::optional<double> secondsLimit) = 0;

protected:
    Backend() = default;
    Backend(const Backend&) = default;
    Backend& operator=(const Backend&) = default;
};
