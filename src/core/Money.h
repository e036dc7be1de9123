#pragma once
// Money arithmetic: saved totals are ints, while sums are worked out in long long, so an amount
// or a credit stops at the range a total holds instead of wrapping round.

namespace Money {

// `value` clamped to the range of an int.
[[nodiscard]] int Saturate(long long value) noexcept;

// `total` plus `amount`, stopping at the range of an int.
[[nodiscard]] int Credited(int total, long long amount) noexcept;

}  // namespace Money
