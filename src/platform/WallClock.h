#pragma once
// The date and time in UTC, as the machine says, unless a test or tool has set it. Moments are
// written and read as ISO 8601 UTC text (`2026-12-23T07:05:00Z`) whatever the machine's language,
// so a value saved under one language always reads back under another. A run given a start moment
// (`--clock`) lets its clock move on with game time from there, not with the machine's, so the
// same run gives the same quit times however fast or slow it is played.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class WallClock {
public:
    using TimePoint = std::chrono::sys_seconds;

    // Whole seconds of UTC: the set moment (plus the whole game seconds since, when following game
    // time) while one is set, else the system clock.
    [[nodiscard]] TimePoint Now() const;
    void Set(TimePoint moment) noexcept { fixed_ = moment; }
    // From now on reads `start` plus the whole seconds `elapsed` says have passed since; it reads
    // game time, which is 0 at the run's start. [Limit: elapsed() >= 0]
    void FollowGameTime(TimePoint start, std::function<double()> elapsed);
    // Moves a set clock on (or back, for a negative step); starts from now when none is set.
    void Advance(std::chrono::seconds step);
    void FollowSystem() noexcept {
        fixed_.reset();
        elapsed_ = nullptr;
    }

    [[nodiscard]] static std::string Format(TimePoint moment);
    // Nothing for text that is not exactly `YYYY-MM-DDTHH:MM:SSZ` naming a real moment.
    [[nodiscard]] static std::optional<TimePoint> Parse(std::string_view text);

private:
    std::optional<TimePoint> fixed_;
    std::function<double()> elapsed_;  // empty: a set moment stands still
};
