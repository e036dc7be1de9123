#pragma once
// Strict number reading for the command line and the automation script: the whole text must be
// the number, so "2s", "1e", " 3" and "nan" are refused rather than half read.
#include <cstdint>
#include <optional>
#include <string_view>

namespace NumberText {
// A finite decimal number ("2", "-0.5", "1e3"); empty for anything else, inf and nan included.
[[nodiscard]] std::optional<double> ParseFinite(std::string_view text) noexcept;
// A decimal integer in 0..4294967295 without sign; empty for anything else.
[[nodiscard]] std::optional<std::uint32_t> ParseUint32(std::string_view text) noexcept;
}  // namespace NumberText
