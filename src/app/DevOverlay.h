#pragma once
// The developer overlay (F3): frame time, frame rate, draw calls and the time of each pass of
// the frame (shadow, scene, UI, swap), shown in the window's title. The title needs nothing from the renderer
// and never covers the game; it is refreshed a few times a second so the numbers can be read.
#include <optional>
#include <string>
#include <utility>

class DevOverlay {
public:
    static constexpr double kRefreshSeconds = 0.5;

    explicit DevOverlay(std::string title) : title_(std::move(title)) {}

    void Toggle() noexcept;
    [[nodiscard]] bool shown() const noexcept { return shown_; }
    // Milliseconds of each pass of one frame.
    struct Passes {
        double shadow = 0.0, scene = 0.0, ui = 0.0, swap = 0.0;
    };

    // Counts one frame (`now` in real seconds); returns the title to show when it changes.
    [[nodiscard]] std::optional<std::string> Frame(double frameSeconds, int drawCalls, double now,
                                                   const Passes& passes);
    // The title the window should show right now.
    [[nodiscard]] const std::string& title() const noexcept { return shown_ ? text_ : title_; }

private:
    std::string title_;
    std::string text_;
    bool shown_ = false;
    bool stale_ = false;  // the title changed since it was last handed out
    double since_ = 0.0;
    double sum_ = 0.0;
    Passes passSum_;
    int frames_ = 0;
};
