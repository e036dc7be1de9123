/*
 * Both parsers hand the text to std::from_chars, which skips no leading blanks, and accept the
 * value only if reading stopped exactly at the end of the text.
 */
#include "app/NumberText.h"

#include <charconv>
#include <cmath>

namespace NumberText {

std::optional<double> ParseFinite(std::string_view text) noexcept {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars itself accepts "inf" and "nan", so finiteness needs its own test.
    if (text.empty() || ec != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ParseUint32(std::string_view text) noexcept {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace NumberText
