#pragma once
// The date and time in UTC, as the machine says, unless a test or tool has set it. Moments are
// written and read as ISO 8601 UTC text (`2026-12-23T07:05:00Z`) whatever the machine's language,
// so a value saved under one language always reads back under another.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class WallClock {
public:
    using TimePoint = std::chrono::sys_seconds;

    // Whole seconds of UTC: the set moment while one is set, else the system clock.
    [[nodiscard]] TimePoint Now() const;
    void Set(TimePoint moment) noexcept { fixed_ = moment; }
    // Moves a set clock on (or back, for a negative step); starts from now when none is set.
    void Advance(std::chrono::seconds step);
    void FollowSystem() noexcept { fixed_.reset(); }

    [[nodiscard]] static std::string Format(TimePoint moment);
    // Nothing for text that is not exactly `YYYY-MM-DDTHH:MM:SSZ` naming a real moment.
    [[nodiscard]] static std::optional<TimePoint> Parse(std::string_view text);

private:
    std::optional<TimePoint> fixed_;
};
