/*
 * Gives the current UTC second from one of three sources and turns moments into text and back.
 * With no base moment it reads the machine's clock, with a base alone it stands still, and with an
 * elapsed-time function too, Now adds the whole seconds passed to the base.
 */
#include "platform/WallClock.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Reads `count` decimal digits at `at`; nothing when any of them is not a digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

WallClock::TimePoint WallClock::Now() const {
    if (!fixed_) return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    if (!elapsed_) return *fixed_;
    // Fractions are dropped, so 2.9 counts as 2, and the 1e15 cap keeps the cast in range even for
    // infinity.
    const double passed = elapsed_();
    // A game time that is not a number or runs backwards reads as the start, never before it.
    const auto whole = passed > 0.0 ? static_cast<long long>(std::min(passed, 1e15)) : 0LL;
    return *fixed_ + std::chrono::seconds{whole};
}

void WallClock::FollowGameTime(TimePoint start, std::function<double()> elapsed) {
    fixed_ = start;
    elapsed_ = std::move(elapsed);
}

void WallClock::Advance(std::chrono::seconds step) {
    // Shifts the base, not the current reading, so that elapsed time is not added twice: base
    // 12:00:00 with 30 s passed, moved on by 60 s, becomes base 12:01:00 and reads 12:01:30.
    fixed_ = (fixed_ ? *fixed_ : Now()) + step;
}

std::string WallClock::Format(TimePoint moment) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so one second before 1970 gives 31 December 1969, 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{moment - day};
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text.data();
}

std::optional<WallClock::TimePoint> WallClock::Parse(std::string_view text) {
    using namespace std::chrono;
    // "YYYY-MM-DDTHH:MM:SSZ": the separators are fixed, everything else is digits.
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    // Must come first: the loop below and Digits index the text without a bounds check.
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    }
    const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Digits alone would let through 30 February or hour 24.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
}
